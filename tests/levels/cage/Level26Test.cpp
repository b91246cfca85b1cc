#include <gtest/gtest.h>

#include <algorithm>

#include "CageTest.h"

#include "framework/PlayerSave.h"
#include "levels/cage/level26/Level26.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level26, LevelBase26> {
    static Level26& level() { return *CageLevel::level; }
};

class TwentySixthCage : public CageTest<LevelBase26> {
protected:
    TwentySixthCage() : CageTest("Level26") {}

    static int& cell(int board, int x, int y) { return Rules::level().mazeBoard(board).board[x][y]; }
};

// Taken back by a tap on the piece itself, as on its cell, the blocker frees the cell: the slide up the column runs
// to its top again, past where the blocker stood.
TEST_F(TwentySixthCage, TheBlockerTakenBackByItsPieceFreesItsCell) {
    playUpTo(4);
    Level26& level = Rules::level();
    player->useItem("itemSlider", "EmpBox3_13");
    EXPECT_EQ(cell(2, 0, 2), Level26::Empty | Level26::Blocker);
    EXPECT_EQ(level.blockerBoard, &level.mazeBoard(2));

    player->take("playerSliderPickup");
    EXPECT_TRUE(hasItem(itemSlider));
    EXPECT_EQ(cell(2, 0, 2), Level26::Empty);
    EXPECT_EQ(level.blockerBoard, nullptr);
    level.playerX = 4;
    level.playerY = 2;
    EXPECT_EQ(level.getFirstEmptyUpDown(level.mazeBoard(2), true), 0);
}

// At the first board's exit, with the bridge still missing, a step on leaves the piece there; Force, cast while the
// piece is off the third board, tilts that board and moves nothing.
TEST_F(TwentySixthCage, BeforeTheBridgeThePieceWaitsAndForceElsewhereOnlyTilts) {
    playUpTo(3);
    Level26& level = Rules::level();
    ASSERT_EQ(level.currentBoardIndex, 0);
    const int x = level.playerX, y = level.playerY;
    player->zoomTo("BoxClick2");
    player->waitForCamera();
    // One way leads back along the row, the other on past the exit, where the piece must wait.
    for (const float turns : {0.3f, -0.3f}) {
        player->grab("RotatorsCtrl_6");
        player->circle("RotatorsCtrl_6", turns, 0.5f);
        player->release();
        EXPECT_EQ(level.currentBoardIndex, 0);
        EXPECT_TRUE(level.playerY == y || level.playerY == y - 1);
        level.playerY = y;
    }
    player->zoomTo("BoxClick3");
    player->waitForCamera();
    player->castSpell("castSpell_2", GestureType::Force);
    player->wait(1);
    EXPECT_TRUE(isAtStart(RotatorsCtrl_4));
    EXPECT_EQ(level.currentBoardIndex, 0);
    EXPECT_EQ(level.playerX, x);
}

// Before each cast, the yellow arrow by the third board points the way that the cast slides the piece.
TEST_F(TwentySixthCage, TheTiltArrowShowsTheWayOfTheNextSlide) {
    playUpTo(4);
    Level26& level = Rules::level();
    ASSERT_EQ(level.currentBoardIndex, 2);
    player->zoomTo("BoxClick3");
    player->waitForCamera();
    const play::Player eyes(*player);
    // Up the board on the screen: from the bottom of its first column to the top.
    const Vec2 boardUp = eyes.see("EmpBox3_11").pixel - eyes.see("EmpBox3_03").pixel;
    for (int cast = 0; cast < 3; ++cast) {
        SCOPED_TRACE(testing::Message() << "cast " << cast);
        const auto tip = eyes.drawn("RotatorsCtrl_4", "tip");
        ASSERT_EQ(tip.size(), 1u);
        const Vec2 arrow = tip[0].pixel - eyes.see("RotatorsCtrl_4").pixel;
        const bool up = arrow.x * boardUp.x + arrow.y * boardUp.y > 0;
        const int before = level.playerX;
        player->castSpell("castSpell_2", GestureType::Force);
        player->wait(1.2f);
        ASSERT_NE(level.playerX, before);
        EXPECT_EQ(level.playerX < before, up);
    }
}

// Where a slide along a column of the third board stops, from a cell, either way, with or without the blocker.
TEST_F(TwentySixthCage, ASlideStopsAtAWallABarrierOrTheBlocker) {
    Level26& level = Rules::level();
    const Level26::Board& third = level.mazeBoard(2);
    struct Case {
        int x, y;
        bool up;
        bool blocked;  // the blocker stands on the top of column 2
        int stops;
    };
    for (const Case& c : {Case{3, 0, true, false, 0}, Case{3, 0, false, false, 4}, Case{0, 0, true, false, 0},
                          Case{4, 2, true, false, 0}, Case{4, 2, true, true, 1}, Case{0, 2, false, false, 4},
                          Case{4, 3, true, false, 4}, Case{2, 3, true, false, 2}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.up ? " up" : " down")
                                        << (c.blocked ? " blocked" : ""));
        cell(2, 0, 2) = c.blocked ? Level26::Empty | Level26::Blocker : Level26::Empty;
        level.playerX = c.x;
        level.playerY = c.y;
        EXPECT_EQ(level.getFirstEmptyUpDown(third, c.up), c.stops);
    }
}

// An uncharged piece turned into a barrier stays where it is and leaves the barrier shut.
TEST_F(TwentySixthCage, OnlyAChargedPieceOpensABarrier) {
    playUpTo(4);
    Level26& level = Rules::level();
    level.currentBoardIndex = 2;
    level.playerX = 1;
    level.playerY = 2;
    player->wait(0.5f);
    // Either way: the wall on the one side, the barrier on the other.
    player->grab("RotatorsCtrl_0");
    player->circle("RotatorsCtrl_0", 0.3f, 0.5f);
    player->circle("RotatorsCtrl_0", -0.6f, 0.8f);
    player->release();
    EXPECT_EQ(level.playerX, 1);
    EXPECT_EQ(level.playerY, 2);
    EXPECT_TRUE(cell(2, 1, 3) & Level26::Door);
}

TEST_F(TwentySixthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
}

}  // namespace
}  // namespace hx
