#include <gtest/gtest.h>

#include "CageTest.h"

#include "LevelBase19.h"
#include "engine/audio/AudioSource.h"
#include "levels/cage/level19/Level19.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level19, LevelBase19> {
    static const Level19& level() { return *CageLevel::level; }
};

class NineteenthCage : public CageTest<LevelBase19> {
protected:
    NineteenthCage() : CageTest("Level19") {}

    /// The stops of a small slider's track, from the one after `from` to `to`, counted from 0.
    static std::vector<Part> stops(const ElementList& track, size_t from, size_t to) {
        std::vector<Part> parts;
        for (size_t k = from; k < to; ++k) parts.emplace_back(track[k]->localName);
        return parts;
    }
};

TEST_F(NineteenthCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 276);
    EXPECT_EQ(elements.front().get(), itemGearPickup.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    EXPECT_EQ(itemGearPickup->itemId, 0);
    EXPECT_EQ(itemWand->itemId, 5);
    EXPECT_EQ(puzzleOneGlow_List[3].get(), puzzleOneGlow_06.get());
    EXPECT_EQ(empPath1__List[1].get(), empPath1__02.get());
    EXPECT_EQ(gem1ZoomList.size(), 3u);
}

// The blocks stand where the search proves both grids solvable, and each path's slider on its lit lamp.
TEST_F(NineteenthCage, StartsWhereItsPuzzlesAreSolvable) {
    player->waitUntilFree();
    const Level19& level = Rules::level();
    EXPECT_EQ(level.gridA.footOf(sliderA1), empMiniPuzzle_List[gridAStarts[0] - 1].get());
    EXPECT_EQ(level.gridA.footOf(sliderA2), empMiniPuzzle_List[gridAStarts[1] - 1].get());
    EXPECT_EQ(level.gridB.footOf(sliderB2), empSidePuzzle_List[gridBStarts[0] - 1].get());
    EXPECT_EQ(level.gridB.footOf(sliderB1), empSidePuzzle_List[gridBStarts[1] - 1].get());
    const struct {
        const GlowPath& path;
        Element* lit;
    } paths[]{{level.glowA, puzzleOneGlow_01}, {level.glowB1, puzzleTwoGlow_01}, {level.glowC, puzzleThreeGlow_12}};
    for (const auto& [path, lit] : paths) {
        EXPECT_EQ(getClosestElement(path.setup.slider, path.setup.network.keys()), lit);
        EXPECT_TRUE(GlowPath::isLit(lit)) << lit->localName;
    }
    EXPECT_EQ(level.glowB2.setup.network.keys().size(), 8u);
    EXPECT_EQ(level.glowC.setup.network.neighbours(puzzleThreeGlow_08),
              (ElementList{puzzleThreeGlow_07, puzzleThreeGlow_03, puzzleThreeGlow_09, puzzleThreeGlow_12}));
}

// The note takes no tap before all three gems have opened its doors.
TEST_F(NineteenthCage, TheSecretNoteWaitsForItsDoors) {
    player->waitUntilFree();
    player->wait(1);
    EXPECT_FALSE(noteSecret->usable);
    EXPECT_TRUE(isAtStart(noteDoor1));
}

// One piece alone moves its slider but does not turn the box, nor does a slider one stop short of its star; the
// hints stay on the sliders until the box moves.
TEST_F(NineteenthCage, TheFirstBoxTurnsOnlyWithBothSlidersAtTheirStars) {
    playUpTo(2);
    player->zoomTo("mainZoom");
    player->waitForCamera();
    player->useItem("itemSliderElement1", "sliderElementPlace1");
    player->watch("sliderElement1");
    player->lead("sliderSmall_1", stops(empPath1__List, 1, 14));
    player->wait(1);
    EXPECT_TRUE(isAtStart(firstBox)) << "one piece alone";
    player->useItem("itemSliderElement2", "sliderElementPlace2");
    player->watch("sliderElement2");
    player->lead("sliderSmall_2", stops(empPath2__List, 1, 13));
    player->wait(1);
    EXPECT_TRUE(isAtStart(firstBox)) << "one stop short";
    EXPECT_EQ(Game::currentPuzzle, 2);
    player->lead("sliderSmall_2", stops(empPath2__List, 13, 14));
    player->watch("firstBox");
    EXPECT_TRUE(isAtEnd(firstBox));
    EXPECT_EQ(Game::currentPuzzle, 3);
    EXPECT_FALSE(sliderSmall_1->usable);
    EXPECT_TRUE(playerSlider_1->usable);
}

// The rotator pushes both doors whichever way it turns, and they open by themselves only once let go past 0.4; the
// gear wheel behind them takes no turn before they are half open.
TEST_F(NineteenthCage, TheRotatorPushesTheDoorsEitherWay) {
    playUpTo(4);
    player->zoomTo("patchZoom");
    player->waitForCamera();
    player->useItem("itemRotator", "rotatorElementPlace");
    player->watch("rotatorElement");
    EXPECT_TRUE(isClip(rotatorElement, 1));
    player->grab("rotatorElement");
    player->circle("rotatorElement", 0.3f, 0.4f);
    player->circle("rotatorElement", -0.3f, 0.4f);
    player->release();
    player->wait(1);
    const float pushed = secondBoxDoorR->current;
    EXPECT_GT(pushed, 0.05f);
    EXPECT_LE(pushed, 0.4f);
    EXPECT_FLOAT_EQ(secondBoxDoorL->current, pushed);
    EXPECT_FALSE(secondBoxDoorR->animating) << "short of 0.4 they stay where they are";
    player->tap("gears_2");
    EXPECT_TRUE(isAtStart(gears_2));
    player->grab("rotatorElement");
    player->circle("rotatorElement", -2, 3);
    player->release();
    player->watch("secondBoxDoorR");
    EXPECT_TRUE(isAtEnd(secondBoxDoorR));
    EXPECT_FALSE(rotatorElement->usable);
    EXPECT_TRUE(isAtStart(secondBox));
}

// Fire first: the first three gears turn once the ice has gone, but the box waits for the placed gear.
TEST_F(NineteenthCage, TheGearTrainWaitsForBothTheSpellAndTheGear) {
    playUpTo(6);
    player->zoomTo("keyBoxZoom");
    player->waitForCamera();
    const AudioSource* gears = gear2->gameObject->get<AudioSource>();
    ASSERT_NE(gears, nullptr);
    EXPECT_FALSE(gears->isPlaying());
    player->castSpell("castFire", GestureType::Fire);
    EXPECT_TRUE(gears->isPlaying()) << "the gear train is heard from the spell on";
    player->waitUntil("the ice to melt", [] { return isAtEnd(iceGear) && !iceGear->animating; });
    player->wait(0.5f);
    EXPECT_TRUE(isClip(gear1, 1));
    EXPECT_FALSE(castFire->usable);
    const float gear4At = gear4->current;
    player->wait(1);
    EXPECT_EQ(gear4->current, gear4At) << "the placed gear's neighbour stands still";
    EXPECT_TRUE(isAtStart(thirdBox));
    player->useItem("itemGearPickup", "gear4Placed");
    player->watch("thirdBox");
    EXPECT_TRUE(isAtEnd(thirdBox));
    EXPECT_NE(gear4->current, gear4At);
}

TEST_F(NineteenthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
