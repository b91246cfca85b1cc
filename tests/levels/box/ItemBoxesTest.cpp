// The two unlisted boxes that carry items, each against a clock of two minutes.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "LevelBase39.h"
#include "LevelBase40.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

/// What the campaign keeps in the save, the clown's time for the next box among it.
auto campaignOf(const PlayerSave& save) {
    // The tuple holds copies, so one taken before play keeps the old values while the save
    // changes, and comparing two of them shows a change in these six fields.
    return std::tuple(save.levelsFinished, save.gemsCollected, save.jigsawCollected, save.jigsawPuzzleDone,
                      save.jigsawPiecePosSaved, save.clownTimer);
}

// An ending earlier in the run leaves the box rules' flag and timer set; the box must still open, finish the level a
// while later, and leave the campaign as it was.
TEST(ItemBoxes, OpenAfterAnEarlierEndingAndLeaveTheCampaignAlone) {
    for (const char* scene : {"Level39", "Level40"}) {
        SCOPED_TRACE(scene);
        Playthrough game({scene}, {}, [] {
            BoxEnding::endingStarted = true;
            BoxEnding::loadNextLevelTime = 1;
        });
        Player player(game);
        const auto before = campaignOf(*PlayerSave::current);
        EXPECT_EQ(Game::currentSelectedLevel, -1);
        Solutions::play(scene, player);
        EXPECT_TRUE(LevelBase::levelCompleted);
        EXPECT_EQ(campaignOf(*PlayerSave::current), before);
    }
}

// Deriving from the level's class lets the tests name its parts and answers unqualified. The tiles
// and the clock's handle are static members, so what a test reads or writes is the part of the box
// that game runs, not a copy in the fixture.
class LeverAndTiles : public testing::Test, protected LevelBase39 {
protected:
    // Slides Lever3 only when it is more than 0.01 away from the wanted face, so further stamps of
    // the same face are presses alone. The pause at the end lets Button0 come back out, as a press
    // made while it is still in does not count.
    void stamp(float face) {
        if (std::abs(Lever3->current - face) > 0.01f) player.slide("Lever3", face);
        player.tap("Button0");
        player.wait(0.5f);
    }

    // The order is forced: the three back levers free LeverPickUp, that lever has to be seated
    // before LeverBase can be pulled, and LeverBase opens BoxDoor1. It ends zoomed on CSide, where
    // the stamping is done, so a test calls it before its first stamp.
    void openSecondDoor() {
        player.zoomTo("DSide");
        for (int k = 0; k < 3; ++k) player.slide(LeverList[k], backLeversCorrect[k]);
        player.take("LeverPickUp");
        player.zoomTo("ASide");
        EXPECT_FALSE(LeverBase->usable);
        player.useItem("itemLever", "LeverTarget");
        player.watch("LeverPlaced");
        EXPECT_TRUE(LeverBase->usable);
        // Short of its seat, the lever cannot be pulled.
        LeverPlaced->current = 0.9f;
        // LeverPlaced was written directly, so the box needs a frame to see 0.9 and withdraw
        // LeverBase.
        player.waitFrame();
        EXPECT_FALSE(LeverBase->usable);
        LeverPlaced->current = 1;
        player.slide("LeverBase", 1);
        player.zoomTo("CSide");
        player.watch("BoxDoor1");
    }

    // Declared before player, which is built from it: members are initialised in this order and
    // destroyed in reverse.
    Playthrough game{{"Level39"}};
    Player player{game};
};

TEST_F(LeverAndTiles, TheFirstDoorOpensOnlyOnTheCombination) {
    player.zoomTo("DSide");
    player.slide(Lever0, backLeversCorrect[0]);
    player.slide(Lever1, backLeversCorrect[1]);
    // Two levers are right and only this one is off. The second that follows gives a wrongly
    // opened door time to show itself.
    player.slide(Lever2, 0.75f);
    player.wait(1);
    EXPECT_EQ(BoxDoor0->current, 0);
    EXPECT_FALSE(LeverPickUp->usable);
    player.slide(Lever2, backLeversCorrect[2]);
    player.wait(1.2f);
    EXPECT_EQ(BoxDoor0->current, 1);
    EXPECT_TRUE(LeverPickUp->usable);
}

// The inventory bar stays away until the first item is taken.
TEST_F(LeverAndTiles, TheInventoryBarComesWithTheFirstItem) {
    const SceneObject& bar = *Game::instance->canvas->findDescendant("InventoryBar");
    player.zoomTo("DSide");
    player.wait(1);
    EXPECT_FALSE(bar.activeInHierarchy());
    for (int k = 0; k < 3; ++k) player.slide(LeverList[k], backLeversCorrect[k]);
    player.take("LeverPickUp");
    EXPECT_TRUE(bar.activeInHierarchy());
}

TEST_F(LeverAndTiles, TheStampFollowsTheMarkerAndTheLever) {
    openSecondDoor();
    stamp(1);
    stamp(0);
    stamp(1);
    EXPECT_EQ(FrameTile0->current, 1);
    EXPECT_EQ(FrameTile1->current, 0);
    EXPECT_EQ(FrameTile2->current, 1);
    EXPECT_EQ(FrameTile3->current, 0);

    // A second press while the button is still in is lost: the marker moves one tile.
    player.tapQuickly("Button0");
    player.tapQuickly("Button0");
    player.wait(0.5f);
    // Three stamps left the marker on tile 3 and Lever3 at 1. The press that counts turns tile 3
    // to 1 and moves the marker to tile 4; had the second press counted too, tile 4 would also be
    // 1.
    EXPECT_EQ(FrameTile3->current, 1);
    EXPECT_EQ(FrameTile4->current, 0);
    player.waitUntilStill("FrameMove");
    EXPECT_LT(distance(FrameMove->gameObject->position(), FrameLoc4->gameObject->position()), 0.001f);

    player.tap("ButtonReset");
    player.wait(1);
    for (const Element* tile : FrameTileList) EXPECT_EQ(tile->current, 0);
    player.waitUntilStill("FrameMove");
    EXPECT_LT(distance(FrameMove->gameObject->position(), FrameLoc0->gameObject->position()), 0.001f);
    EXPECT_FALSE(BoxEnding::endingStarted);
}

TEST_F(LeverAndTiles, TheMarkerGoesRoundTheGridAndComesBackToTheFirstTile) {
    openSecondDoor();
    // Nine stamps of 0 pass tiles 0 to 8 and leave the grid blank, so the single 1 that follows
    // shows where the tenth press lands: on tile 0 again, not on tile 1.
    for (int k = 0; k < 9; ++k) stamp(0);
    stamp(1);
    EXPECT_EQ(FrameTile0->current, 1);
    EXPECT_EQ(FrameTile1->current, 0);
}

TEST(LeverAndTilesBox, ThePatternAndItsInverseOpenTheBoxAndNoOtherDoes) {
    using B = LevelBase39;
    const std::array<int, 9> allRed{1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::array<int, 9> oneOff{1, 0, 1, 0, 1, 1, 0, 1, 0};
    for (const auto& [faces, opens] : {std::pair{B::gridCorrect, true}, std::pair{B::gridCorrectAlt, true},
                                       std::pair{allRed, false}, std::pair{oneOff, false}}) {
        // Each pattern gets its own playthrough, since an ending started by one would spoil the
        // check of the next.
        Playthrough game({"Level39"});
        Player player(game);
        player.wait(1);
        EXPECT_FALSE(BoxEnding::endingStarted) << "the tiles start blank, which is no pattern";
        // The faces are written straight to the tiles, without button or marker, so this tests the
        // comparison of the grid alone.
        for (size_t k = 0; k < faces.size(); ++k) B::FrameTileList[k]->current = static_cast<float>(faces[k]);
        player.wait(0.1f);
        EXPECT_EQ(BoxEnding::endingStarted, opens);
        EXPECT_EQ(B::handle->usable, !opens) << "the clock stops with the ending";
    }
}

TEST_F(LeverAndTiles, TheClockRunsForTwoMinutesAndThenNothingOpensTheBox) {
    const float start = handle->current;
    player.wait(1);
    EXPECT_NEAR(handle->current, start + 0.3f, 0.02f);
    // With the second already waited this makes 119 of the 120 seconds: the clock still runs and
    // its fill stands near 119 / 120, about 0.99. The two seconds after that cross the limit.
    player.wait(118);
    EXPECT_TRUE(handle->usable);
    EXPECT_GT(HandleFill1->current, 0.98f);
    player.wait(2);
    EXPECT_FALSE(handle->usable);
    EXPECT_EQ(top->animationClip, 2);
    const float stopped = handle->current;
    // The right pattern comes too late here: it must neither start the ending nor move the stopped
    // handle.
    for (size_t k = 0; k < gridCorrect.size(); ++k) FrameTileList[k]->current = static_cast<float>(gridCorrect[k]);
    player.wait(1);
    EXPECT_FALSE(BoxEnding::endingStarted);
    EXPECT_EQ(handle->current, stopped);
}

class RingsAndHandle : public testing::Test, protected LevelBase40 {
protected:
    // All the rings have to be right first, because handlePickUp can be taken only once Hatch2 has
    // opened.
    void takeHandle() {
        player.zoomTo("ASide");
        for (size_t k = 0; k < RingList.size(); ++k) player.roll(RingList[k], ringsCorrect[k]);
        player.take("handlePickUp");
    }

    void placeHandle() {
        player.zoomTo("BSide");
        player.useItem("itemHandle", "handleShaft");
    }

    /// Plays on until that long after the level started.
    void waitUntilSecond(float second) { player.wait(start + second - Time::now()); }

    Playthrough game{{"Level40"}};
    Player player{game};
    // Declared last, so it is read after the level has loaded. waitUntilSecond counts from it:
    // with start at 3 and the time now 40, waiting for second 114 takes 77 seconds.
    const float start = Time::now();
};

TEST_F(RingsAndHandle, TheHatchWaitsForEveryRing) {
    player.zoomTo("ASide");
    // The bound k + 1 leaves out the last ring, which is then set wrong on purpose, so that one
    // ring alone holds the hatch shut.
    for (size_t k = 0; k + 1 < RingList.size(); ++k) player.roll(RingList[k], ringsCorrect[k]);
    player.roll(Ring4, 0);
    player.wait(1);
    EXPECT_EQ(Hatch2->current, 0);
    player.roll(Ring4, ringsCorrect[4]);
    player.wait(1.2f);
    EXPECT_EQ(Hatch2->current, 1);
    EXPECT_TRUE(handlePickUp->usable);
}

TEST_F(RingsAndHandle, TheLeversPickTheTileThatTheHandleTurns) {
    player.zoomTo("CSide");
    player.slide(Lever1, 1);
    player.slide(Lever2, 0.5f);
    player.turnBy(RotationHandle, 0.5f);
    player.wait(1.5f);
    EXPECT_NEAR(Tile5->current, 0.5f, 0.01f);
    // The levers at 1 and 0.5 pick Tile5, so half a turn of the handle must reach it and leave the
    // others at exactly 0.
    for (const Element* tile : TileList) {
        if (tile != Tile5) {
            EXPECT_EQ(tile->current, 0);
        }
    }

    // A jump of the handle by more than half a turn between two events is the shorter turn the other way.
    player.slide(Lever1, 0);
    player.wait(0.5f);
    // This first jump only sets a known starting angle, and the frame after it lets the tile take
    // it up before its own angle is read.
    RotationHandle->current = 0.1f;
    player.waitFrame();
    const float before = Tile3->current;
    RotationHandle->current = 0.9f;
    player.waitFrame();
    // From 0.1 to 0.9 is 0.8 forwards but only 0.2 backwards, so the tile should turn by -0.2.
    // Adding 0.2 gives 0, and the remainder drops whole turns in case the tile's value wrapped
    // past 0 or 1.
    EXPECT_NEAR(std::remainder(Tile3->current - before + 0.2f, 1.0f), 0, 0.02f);
}

TEST_F(RingsAndHandle, AHandlePlacedInTimeMayBeWoundAtLeisure) {
    takeHandle();
    waitUntilSecond(114);
    placeHandle();
    // An assertion that stops the test: if placing the handle had run past the limit, the checks
    // below would no longer be about a handle placed in time.
    ASSERT_LT(Time::now() - start, 119.5f);
    EXPECT_FALSE(handleShaft->usable);
    waitUntilSecond(150);
    EXPECT_TRUE(handlePlaced->usable);
    for (const Element* gear : GearList) EXPECT_EQ(gear->current, handlePlaced->current);
    player.turnTo("handlePlaced", 1);
    player.wait(0.5f);
    EXPECT_TRUE(BoxEnding::endingStarted);
}

TEST_F(RingsAndHandle, AfterTheTimeTheHandleCannotBeWound) {
    takeHandle();
    // The handle was taken in time but is placed a second after the limit. It still goes onto the
    // shaft and shows, yet it cannot be turned, so the box stays shut.
    waitUntilSecond(121);
    EXPECT_EQ(top->animationClip, 2);
    placeHandle();
    EXPECT_TRUE(handlePlaced->visible);
    EXPECT_FALSE(handlePlaced->usable);
}

}  // namespace
}  // namespace hx
