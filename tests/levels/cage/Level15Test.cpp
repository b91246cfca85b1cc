#include <gtest/gtest.h>

#include "CageTest.h"

#include "game/Game.h"
#include "levels/cage/level15/Level15.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

class FifteenthCage : public CageTest<LevelBase15> {
protected:
    FifteenthCage() : CageTest("Level15") {}

    static float apart(const Element* a, const Element* b) { return distance(getPosition(a), getPosition(b)); }

    /// Holds the part and draws the finger past the end of a track, from `from` beyond `to`, without letting go.
    void holdPast(const char* part, const Element* from, const Element* to) {
        player->grab(part);
        const Vec3 end = getPosition(to);
        player->fingerGlide(sight::pixelOf(end + (end - getPosition(from))), 0.8f);
        player->wait(0.5f);
    }

    void pushJoystick(const Element* arm, float seconds) {
        holdPast("joystick1", empJoystick_03, arm);
        player->wait(seconds);
        player->release();
    }
};

TEST(FifteenthCageSnake, StepsOnlyThroughItsPassages) {
    struct Case {
        int cell, step, to;
    };
    for (const auto [cell, step, to] : std::initializer_list<Case>{{14, -1, 13},
                                                                   {15, -1, 14},
                                                                   {11, -1, 10},
                                                                   {13, 1, 14},
                                                                   {7, 1, 8},
                                                                   {8, -1, 7},
                                                                   {5, -4, 1},
                                                                   {16, -4, 12},
                                                                   {2, 4, 6},
                                                                   {12, 4, 16},
                                                                   {7, -1, 0},
                                                                   {6, 1, 0},
                                                                   {1, -4, 0},
                                                                   {1, -1, 0},
                                                                   {16, 4, 0},
                                                                   {4, 1, 0},
                                                                   {5, -1, 0},
                                                                   {7, 4, 0}}) {
        EXPECT_EQ(Level15::snakeStep(cell, step), to) << "from " << cell << " by " << step;
    }
    // Buttons 4, 4, 4, 3, 3, 2, 1, 2, 2, 3, 3, 4, 4, 4 lead the snake from the first cell to the last.
    int cell = 1;
    for (const int button : {4, 4, 4, 3, 3, 2, 1, 2, 2, 3, 3, 4, 4, 4}) {
        cell = Level15::snakeStep(cell, Level15::snakeSteps[button - 1]);
        ASSERT_NE(cell, 0);
    }
    EXPECT_EQ(cell, 16);
}

// A board counts as home a little before it lands; it still comes down exactly on its place, where the track runs on.
TEST_F(FifteenthCage, TheSwappedBoardsComeDownOnTheirPlaces) {
    playUpTo(3);
    player->zoomTo("labZoom");
    player->swap("swapperClick_1", "swapperClick_2");
    player->waitUntil(
        "the boards to swap", [this] { return !swapperClick_1->usable; }, 5);
    EXPECT_GT(apart(swapperClick_2, empSwapper_1), 1e-5f) << "the swap is judged before the board lands";
    player->wait(1);
    EXPECT_LT(apart(swapperClick_2, empSwapper_1), 1e-5f);
    EXPECT_LT(apart(swapperClick_1, empSwapper_2), 1e-5f);
}

// The turntable joins the junction to one track at a time; the second track ends short of the boards until they are
// swapped; and the slider must be let go on the last point.
TEST_F(FifteenthCage, TheLabyrinthOpensOnlyThroughTheTurntableAndTheBoards) {
    playUpTo(3);
    player->zoomTo("labZoom");
    player->lead("sliderLab", {"empLab_2", "empLab_3"});
    player->turnTo("labRotator", 0.5f);
    holdPast("sliderLab", empLab_3, empLab_4);
    player->release();
    player->wait(1);
    EXPECT_LT(apart(sliderLab, empLab_3), 0.001f) << "the turntable joins no track at its third stop";

    player->turnTo("labRotator", 0.25f);
    player->lead("sliderLab", {"empLab_4", "empLab_5", "empLab_6"});
    holdPast("sliderLab", empLab_5, empLab_6);
    player->release();
    player->wait(1.5f);
    EXPECT_LT(apart(sliderLab, empLab_6), 0.001f) << "the track ends at the boards until they are swapped";

    player->swap("swapperClick_1", "swapperClick_2");
    player->wait(2.5f);
    player->lead("sliderLab", {"empLab_7"});
    holdPast("sliderLab", empLab_8, empLab_9);
    ASSERT_LT(apart(sliderLab, empLab_9), 0.001f);
    player->wait(0.5f);
    EXPECT_TRUE(isAtStart(boxLab) && !boxLab->animating) << "a slider still held on the last point solves nothing";
    player->release();
    player->watch("boxLab");
    EXPECT_TRUE(isAtHotspot(boxLab, 1));
}

// A joystick held on an arm steps the carriage a cell each time that it arrives, up to the edge; one let go glides
// back to the middle; the button with nothing to take, or nowhere to set it down, only plays.
TEST_F(FifteenthCage, TheCarriageStepsToTheEdgeAndTakesOnlyWhatItCan) {
    playUpTo(4);
    player->zoomTo("labZoom");
    player->tap("buttonTake");
    player->wait(1);
    EXPECT_TRUE(isAtStart(buttonTake));
    EXPECT_EQ(lettersDevice_1->gameObject->parent(), boxLab->gameObject.get()) << "the empty cell gave nothing";

    pushJoystick(empJoystick_02, 4);
    player->wait(1.5f);
    EXPECT_LT(apart(letterTaker, empMovers_01), 0.002f) << "held up, it stops at the top row";
    EXPECT_LT(apart(joystick1, empJoystick_03), 0.001f) << "let go, the joystick is back in the middle";

    player->tap("buttonTake");
    player->wait(1.5f);
    EXPECT_LT(apart(lettersDevice_1, empTaker), 0.001f) << "the carriage lifts the piece under it";
    // Let go as soon as it is there, it steps once.
    player->lead("joystick1", {"empJoystick_04"});
    player->wait(1.5f);
    ASSERT_LT(apart(letterTaker, empMovers_02), 0.002f);
    player->tap("buttonTake");
    player->wait(1.5f);
    EXPECT_LT(apart(lettersDevice_1, empTaker), 0.001f) << "a full cell takes no second piece";
    EXPECT_LT(apart(lettersDevice_2, empMovers_02), 0.001f);
}

// The A in the first slot is given back by a tap on its slot; a letter let go over a full slot stays in the hand; the
// word opens the board only when each letter has slid down into its slot.
TEST_F(FifteenthCage, TheWordWantsEachLetterInItsSlot) {
    playUpTo(5);
    player->zoomTo("endLettersZoom");
    player->useItem("itemL", "letterEndPlace_1");
    EXPECT_TRUE(hasItem(itemL)) << "the first slot holds the A";
    player->tap("letterEndPlace_1");
    EXPECT_TRUE(hasItem(itemA));
    EXPECT_FALSE(letterAPlaced->visible);
    for (const auto& [item, slot] : {std::pair{"itemA", "letterEndPlace_1"}, std::pair{"itemE", "letterEndPlace_2"},
                                     std::pair{"itemL", "letterEndPlace_3"}, std::pair{"itemF", "letterEndPlace_4"}}) {
        player->useItem(item, slot);
    }
    player->wait(2);
    EXPECT_TRUE(isAtStart(letterPlacer)) << "A, E, L, F is not the word";
    player->tap("letterEndPlace_1");
    player->tap("letterEndPlace_3");
    player->useItem("itemL", "letterEndPlace_1");
    player->useItem("itemA", "letterEndPlace_3");
    player->watch("letterPlacer");
    EXPECT_EQ(Game::currentPuzzle, 5) << "the word is done once its casket is taken";
    player->take("keyBoxPickup");
    EXPECT_EQ(Game::currentPuzzle, 6);
}

// The snake led home before the E is taken leaves the hints on the E.
TEST_F(FifteenthCage, TheHintsStayOnTheFirstPuzzleNotDone) {
    player->zoomTo("snakesZoom");
    for (const int button : {4, 4, 4, 3, 3, 2, 1, 2, 2, 3, 3, 4, 4, 4}) {
        player->tap(fmt::format("snakeButton_{}", button));
        player->waitUntilStill("snakeMover");
    }
    player->watch("snakeBox");
    EXPECT_EQ(Game::currentPuzzle, 0);
}

// The knob of the third gem, let go past its limit, turns on to its end, and the shutter over the gem goes with it.
TEST_F(FifteenthCage, TheThirdGemsShutterOpensAllTheWayWithItsKnob) {
    player->zoomTo("gem3Zoom");
    player->turnTo("gem3Rotator", 0.45f);
    player->wait(2);
    EXPECT_TRUE(isAtEnd(gem3Rotator));
    EXPECT_TRUE(isAtEnd(gem3Door));
    EXPECT_TRUE(gem3->usable);
}

TEST_F(FifteenthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
