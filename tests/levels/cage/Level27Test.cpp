#include <gtest/gtest.h>

#include <algorithm>

#include "CageTest.h"

#include "framework/PlayerSave.h"
#include "levels/cage/level27/Level27.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

class TwentySeventhCage : public CageTest<LevelBase27> {
protected:
    TwentySeventhCage() : CageTest("Level27") {}
};

// A door of the cylinder box let go near either end swings on to the other end; let go between its middle and its
// far end, or just off its start, it falls back shut.
TEST_F(TwentySeventhCage, ADoorLetGoSwingsToTheEndThatItsPlaceSays) {
    player->zoomTo("Box4Zoom");
    player->waitForCamera();
    struct Case {
        float letGo;
        float ends;
    };
    for (const Case& c : {Case{0.3f, 1}, Case{0.7f, 0}, Case{0.95f, 1}, Case{0.05f, 0}}) {
        SCOPED_TRACE(c.letGo);
        CircularDoorsL->current = 0;
        player->turnTo("CircularDoorsL", c.letGo);
        player->wait(1);
        EXPECT_FLOAT_EQ(CircularDoorsL->current, c.ends);
    }
}

// The token is taken only while both doors stand open, and set in its slot only while both are shut.
TEST_F(TwentySeventhCage, TheTokenWantsBothDoorsOpenAndThenBothShut) {
    player->zoomTo("Box4Zoom");
    player->waitForCamera();
    CircularDoorsL->current = 1;
    player->wait(0.2f);
    player->tap("TokenPickup");
    EXPECT_FALSE(hasItem(itemToken));
    CircularDoorsR->current = 1;
    player->wait(0.2f);
    player->take("TokenPickup");
    EXPECT_TRUE(hasItem(itemToken));
    CircularDoorsL->current = 0;
    player->wait(0.2f);
    player->useItem("itemToken", "TokenPlace");
    EXPECT_FALSE(TokenPlaced->visible);
    EXPECT_TRUE(hasItem(itemToken));
}

// In the lock's first phase a band pressed at a face that no symbol names changes nothing.
TEST_F(TwentySeventhCage, ABandPressedAtTheWrongFaceClearsNothing) {
    playUpTo(2);
    player->zoomTo("Box1Zoom");
    player->waitForCamera();
    ASSERT_EQ(getHotspot(CylinderLeft), 0);
    player->tap("circleArea");
    player->wait(1);
    EXPECT_FLOAT_EQ(Hints1_2->current, 0);
    EXPECT_FLOAT_EQ(CircleLeftBtn->current, 0);
    player->tap("cubeArea");
    player->wait(1);
    EXPECT_FLOAT_EQ(Hints1_1->current, 1);
    EXPECT_FLOAT_EQ(BoxBtn->current, 1);
}

// The knobs count at their stops modulo a whole turn, and only once let go: the box shuts in the event after that.
TEST_F(TwentySeventhCage, TheKnobsCountModuloATurnAndOnlyOnceLetGo) {
    playUpTo(3);
    ASSERT_TRUE(isAtEnd(Box1));
    for (size_t k = 0; k < BoxOneRotator_List.size(); ++k) {
        BoxOneRotator_List[k]->current = static_cast<float>(Level27::plateRotators[k]) / 6;
    }
    BoxOneRotator_List[5]->current = 0;
    player->wait(0.5f);
    EXPECT_TRUE(Plate->usable);
    EXPECT_TRUE(isAtEnd(Box1));
    // Its stop, reached the other way round.
    BoxOneRotator_List[5]->current = static_cast<float>(Level27::plateRotators[5]) / 6 - 1 + 1e-4f;
    player->wait(0.1f);
    EXPECT_FALSE(Plate->usable);
    EXPECT_TRUE(MagicReveal->usable);
    for (const Element* symbol : Hints2a_List) EXPECT_TRUE(symbol->visible);
}

// A piece of box 2 heads only for a point that no other piece holds.
TEST_F(TwentySeventhCage, APieceDoesNotEnterAHeldPoint) {
    playUpTo(5);
    player->zoomTo("Box2Zoom");
    player->waitForCamera();
    player->useItem("itemPlate1", "Box2Placement");
    player->useItem("itemPlate3", "Box2Placement");
    player->wait(1.5f);
    ASSERT_FALSE(Box2Placement->usable);
    // The piece on spoke 07 holds it; the one on 08 comes round the ring to it, and stops at the ring.
    ASSERT_EQ(getClosestElement(PiecePlate_4, EmpPuzzleBox_List), EmpPuzzleBox_07.get());
    EXPECT_THROW(player->lead("PiecePlate_0", {"EmpPuzzleBox_01", "EmpPuzzleBox_00", "EmpPuzzleBox_07"}), PlayFailure);
    player->release();
    player->wait(1);
    EXPECT_EQ(getClosestElement(PiecePlate_0, EmpPuzzleBox_List), EmpPuzzleBox_00.get());
    EXPECT_EQ(getClosestElement(PiecePlate_4, EmpPuzzleBox_List), EmpPuzzleBox_07.get());
}

// The cage has no secret note: with all three gems home its note doors stay shut, and no note is collected.
TEST_F(TwentySeventhCage, KeepsGemsHasNoNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave(
        [this] {
            for (const Element* door : NoteDoors_List) EXPECT_TRUE(isAtStart(door));
        },
        [] {
            EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3);
            EXPECT_EQ(std::ranges::count(PlayerSave::current->notesCollected, 1), 0);
        });
}

}  // namespace
}  // namespace hx
