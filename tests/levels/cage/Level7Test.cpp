#include <gtest/gtest.h>

#include "CageTest.h"

#include "engine/scene/SceneObject.h"
#include "levels/cage/level7/Level7.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

class SeventhCage : public CageTest<LevelBase7> {
protected:
    SeventhCage() : CageTest("Level7") {}

    static Vec2 pixel(const Element* element) { return sight::pixelOf(getPosition(element)); }

    void waitHome(Element* running) {
        player->waitUntil("the runner to be home", [&] { return running->current < 0.05f; });
    }

    /// Pushes the blocking slider in while its runner is at home, and lets the runner come to it.
    void block(Element* running, const char* blocking, float value) {
        waitHome(running);
        player->slideAmongMoving(blocking, value);
        player->wait(2.5f);
    }

    /// Moves the held finger a pixel at a time along the slot, until the slider has come that far.
    void pushHeld(Element* slider, float value) {
        for (int step = 0; step < 800 && slider->current < value; ++step)
            player->fingerMove(player->fingerPosition() + Vec2(-1, 0));
    }

    void openFrontOfCoinBox() {
        block(autoSlider_1, "sliderMover_1", 0.71f);
        block(autoSlider_2, "sliderMover_2", 0.51f);
        player->waitUntil("the box to turn round", [&] { return isAtEnd(empBoxCoin); });
        player->zoomTo("coin1Zoom");
    }
};

// The notch of pair 1 lies at 0.28 of the runner's travel: a blocking slider at 0.71 meets it there, one at 0.55 meets
// it at 0.44, and one at 0.85 at 0.14.
TEST_F(SeventhCage, ARunnerIsCaughtOnlyAtItsNotch) {
    player->zoomTo("slidersZoom");
    for (const float wrong : {0.55f, 0.85f}) {
        block(autoSlider_1, "sliderMover_1", wrong);
        EXPECT_TRUE(sliderMover_1->usable) << wrong;
        EXPECT_FALSE(isAtHotspot(autoSlider_1, 1)) << wrong;
        EXPECT_LT(autoSlider_1->current, 0.99f - wrong + 0.02f) << "it never passes the blocking slider";
    }
    block(autoSlider_1, "sliderMover_1", 0.71f);
    EXPECT_TRUE(isAtHotspot(autoSlider_1, 1));
    EXPECT_FALSE(sliderMover_1->usable);
    player->wait(2);
    EXPECT_TRUE(isAtStart(empBoxCoin)) << "the box waits for the second pair";

    block(autoSlider_2, "sliderMover_2", 0.51f);
    EXPECT_FALSE(sliderMover_2->usable);
    player->waitUntil("the box to turn round", [&] { return isAtEnd(empBoxCoin); });
    EXPECT_TRUE(secretCoinZoom->visible);
    EXPECT_FALSE(slidersZoom->visible);
}

// The first lock is caught while the finger still holds its blocking slider by its right edge; the second blocking
// slider, taken next by its left edge, keeps to the finger from where it was taken and does not jump by the grip that
// the first one left.
TEST_F(SeventhCage, ALockCaughtUnderTheFingerLeavesNoGripForTheNext) {
    player->zoomTo("slidersZoom");
    waitHome(autoSlider_1);
    player->fingerDown(pixel(sliderMover_1) + Vec2(18, 0));
    pushHeld(sliderMover_1, 0.71f);
    player->waitUntil("the runner to be caught", [&] { return isAtHotspot(autoSlider_1, 1); });
    EXPECT_FALSE(sliderMover_1->usable);
    player->fingerMove(player->fingerPosition() + Vec2(-40, 0));
    player->release();

    waitHome(autoSlider_2);
    const Vec2 start = pixel(sliderMover_2);
    player->fingerDown(start - Vec2(18, 0));
    const Vec2 grip = start - player->fingerPosition();
    player->fingerGlide(player->fingerPosition() + Vec2(-60, 0), 0.3f);
    player->wait(0.1f);
    const Vec2 now = pixel(sliderMover_2);
    EXPECT_LT(now.x, start.x - 30) << "it follows the finger";
    EXPECT_NEAR(now.x - player->fingerPosition().x, grip.x, 6) << "and stays where the finger took it";
    player->release();
}

// The knobs share the ring and cannot pass each other; the doors spring ajar only once neither stands on the seam, and
// each knob then rides the door it stands on.
TEST_F(SeventhCage, TheRingOpensOnlyWithBothKnobsOffTheSeam) {
    player->zoomTo("slidersZoom");
    openFrontOfCoinBox();
    player->turnTo("roundSlider_1", 2.0f / 6);
    player->wait(1.5f);
    EXPECT_TRUE(isAtHotspot(roundSlider_1, 2));
    EXPECT_TRUE(isAtStart(coinDoors_1)) << "knob 2 still stands on the seam";
    try {
        player->turnTo("roundSlider_2", 4.0f / 6);
    } catch (const PlayFailure&) {
        player->release();
    }
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(coinDoors_1)) << "knob 2 cannot come within a sixth of knob 1";
    EXPECT_GE(roundSlider_2->current, 0.0f);
    EXPECT_FALSE(roundSlider_2->current > 2.5f / 6 && roundSlider_2->current < 5.5f / 6);

    player->turnTo("roundSlider_2", 2.0f / 6);
    player->wait(1.5f);
    EXPECT_TRUE(isAtHotspot(coinDoors_1, 1));
    EXPECT_TRUE(isAtHotspot(coinDoors_2, 1));
    EXPECT_FALSE(roundSlider_1->usable || roundSlider_2->usable);
    EXPECT_EQ(roundSlider_1->gameObject->parent(), coinDoors_2->gameObject.get());
    EXPECT_EQ(roundSlider_2->gameObject->parent(), coinDoors_1->gameObject.get());
    EXPECT_FALSE(coinPickup->usable) << "the coin waits for both doors";
}

// The coin doors of the second box turn only once they have popped out, a door let go before half way stays, and the
// big rotator waits for all four.
TEST_F(SeventhCage, TheBigRotatorWaitsForAllFourCoinDoors) {
    playUpTo(1);
    player->zoomTo("puzzle2Zoom");
    EXPECT_FALSE(doorCoinOut_1->usable) << "before the coin";
    player->useItem("itemCoin", "coinPlace");
    player->watch("fourPushers");
    player->wait(1.5f);
    const float hub = pixel(bigRotator).x;
    const auto outwards = [&](int door) { return Vec2(pixel(doorCoinOut_List[door - 1]).x < hub ? -1 : 1, 0); };
    const auto roll = [&](int door, float value) {
        player->roll(fmt::format("doorCoinOut_{}", door), value, outwards(door));
    };
    roll(1, 0.4f);
    player->wait(1);
    EXPECT_NEAR(doorCoinOut_1->current, 0.4f, 0.03f) << "let go before half way, it stays";
    EXPECT_TRUE(doorCoinOut_1->usable);
    for (const int door : {1, 2, 3}) roll(door, 1);
    player->wait(2);
    EXPECT_FALSE(bigRotator->usable) << "three doors are not enough";
    roll(4, 1);
    player->wait(2);
    for (const Element* door : doorCoinOut_List) EXPECT_TRUE(isAtEnd(door) && !door->usable);
    EXPECT_TRUE(bigRotator->usable);
}

// The slot door waits for the whole code, 3, 4, 2, 0, and the handle for the slot door to be half open; the handle
// turns the key door with it, and the key is free once the handle has gone past half way.
TEST_F(SeventhCage, TheSlotWantsTheWholeCodeAndTheHandleItsOpenSlot) {
    playUpTo(3);
    player->zoomTo("keyZoom");
    const auto set = [&](int disc, int stop) {
        player->roll(fmt::format("rotators_{}", disc), stop / 6.0f, {0, 1});
        player->wait(1.5f);
        EXPECT_TRUE(isAtHotspot(rotators_List[disc - 1], stop)) << disc;
    };
    set(1, 3);
    set(2, 4);
    set(3, 2);
    set(4, 5);
    EXPECT_TRUE(isAtStart(rotatorSlotDoor)) << "the fourth disc is a stop out";
    EXPECT_EQ(Game::currentPuzzle, 3);
    set(4, 0);
    EXPECT_TRUE(Game::isZoomCamera(camKey));
    player->waitUntil("the slot door to open", [&] { return isAtEnd(rotatorSlotDoor); });
    EXPECT_EQ(Game::currentPuzzle, 4);

    set(1, 0);
    EXPECT_TRUE(isAtEnd(rotatorSlotDoor)) << "turned away, the discs change nothing";
    player->useItem("itemRotator", "placeRotator");
    player->watch("rotatorPlaced");
    EXPECT_FALSE(hasItem(itemRotator));
    try {
        player->turnTo("rotatorPlaced", 0.4f);
    } catch (const PlayFailure&) {
        player->release();
    }
    player->wait(1);
    EXPECT_FLOAT_EQ(keyDoor->current, rotatorPlaced->current) << "the key door shows the handle's turn";
    EXPECT_FALSE(Key->usable) << "let go before half way";
    player->turnTo("rotatorPlaced", 0.7f);
    player->watch("keyDoor");
    EXPECT_TRUE(isAtEnd(keyDoor) && Key->usable && !rotatorPlaced->usable);
}

TEST_F(SeventhCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
