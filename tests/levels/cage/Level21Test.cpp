#include <gtest/gtest.h>

#include <algorithm>

#include "CageTest.h"

#include "engine/scene/MeshRenderer.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level21/Level21.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level21, LevelBase21> {
    static const Level21& level() { return *CageLevel::level; }
};

class TwentyFirstCage : public CageTest<LevelBase21> {
protected:
    TwentyFirstCage() : CageTest("Level21") {}

    void waitForRest(int number) {
        player->waitUntil("the ball rests", [number] {
            const auto& pinball = Rules::level().pinball(number);
            return pinball.motion.resting(pinball.ball->current);
        });
    }
};

// A half pull lifts the ball about a quarter of the way and presses nothing; a full one reaches the button, which
// sends the coin out, and the ball comes back down to rest, its lever free again.
TEST_F(TwentyFirstCage, OnlyAFullPullSendsTheBallToTheButton) {
    player->zoomTo("spring1Zoom");
    float highest = 0;
    player->slide("leverSpring1", 0.5f);
    player->waitUntil(
        "the ball sets off", [&] { return ball1->current > 0; }, 5);
    player->waitUntil("the ball falls back", [&] {
        highest = std::max(highest, ball1->current);
        return Rules::level().pinball(1).motion.resting(ball1->current);
    });
    EXPECT_NEAR(highest, 0.25f, 0.06f);
    EXPECT_TRUE(isAtStart(buttonBall1));
    EXPECT_FALSE(coinPickupMain->usable);

    player->slide("leverSpring1", 1.0f);
    player->waitUntil("the button is pressed", [] { return isAtEnd(buttonBall1); });
    waitForRest(1);
    EXPECT_TRUE(isAtEnd(spring1Mover));
    EXPECT_TRUE(coinPickupMain->usable);
    EXPECT_EQ(ball1->current, 0);
}

// The second launcher springs back without its spring, and launches nothing.
TEST_F(TwentyFirstCage, TheSecondLauncherWantsItsSpring) {
    player->zoomTo("spring2Zoom");
    player->slide("leverSpring2", 1.0f);
    player->wait(2);
    EXPECT_EQ(leverSpring2->current, 0);
    EXPECT_EQ(ball2->current, 0);
    EXPECT_FALSE(spring2Placed->visible);
}

// Before the dragon coin is in its slot the levers turn and spring back, and their holders rise and fall, but no
// square shows.
TEST_F(TwentyFirstCage, NoSquareShowsBeforeTheCoinIsIn) {
    player->zoomTo("machineZoom");
    player->turnTo("leverCoin_1", 1.0f);
    player->waitUntil("the holder rises", [] { return isAtEnd(leversItem_1); });
    EXPECT_FALSE(squarePickup_1->visible);
    player->waitUntil("the holder sinks again", [] { return isAtStart(leversItem_1); });
    EXPECT_EQ(leverCoin_1->current, 0);
}

// The coins start off their counts, and the puzzle takes no part in the box until the box has turned round.
TEST_F(TwentyFirstCage, TheCoinsStartOffTheirCounts) {
    playUpTo(3);
    EXPECT_TRUE(Rules::level().coinBox().enabled);
    player->wait(1);
    EXPECT_FALSE(Rules::level().coinBox().solved);
    EXPECT_FALSE(eye1Part->usable);
}

// A tapped coin comes up out of the board towards the one who taps it, and stays in sight; it sank into the board and
// vanished before.
TEST_F(TwentyFirstCage, ATappedCoinComesUpOutOfTheBoard) {
    playUpTo(3);
    player->zoomTo("buttonsZoom");
    const Vec3 eye = camButtons->gameObject->position();
    const Vec3 before = coinSmallsClicks_12->gameObject->position();
    player->tap("coinSmallsClicks_12");
    player->wait(0.5f);
    EXPECT_GT(distance(before, eye) - distance(coinSmallsClicks_12->gameObject->position(), eye), 0.02f);
}

// Force cast before the cross is in strikes and forms nothing, and the spell can be cast again; with the cross under
// the smasher it forms the spring.
TEST_F(TwentyFirstCage, TheSmasherFormsASpringOnlyFromTheCross) {
    playUpTo(7);
    player->zoomTo("eyeZoom");
    player->castSpell("castForceZoom", GestureType::Force);
    player->waitUntil("the smasher comes back up", [] { return isAtStart(smasher) && !smasher->animating; });
    EXPECT_FALSE(springMade->visible);
    EXPECT_EQ(castForceHint->current, 1);
    EXPECT_TRUE(castForceZoom->usable);

    player->useItem("itemCross", "placeCrossClick");
    player->waitUntil("the cross lies under the smasher", [] { return isAtEnd(crossPlace); });
    player->castSpell("castForceZoom", GestureType::Force);
    player->waitUntil("the spring stands",
                      [] { return springMade->visible && isAtStart(smasher) && !smasher->animating; });
    player->wait(0.5f);
    EXPECT_FALSE(crossPlaced->visible);
    EXPECT_FALSE(castForceZoom->usable);
    EXPECT_NEAR(springMade->gameObject->localScale().z, 1, 1e-3f);
    // The figure that was spent on the cross has faded from the hammer's frame.
    EXPECT_EQ(castForceHint->gameObject->get<MeshRenderer>()->material.maxOpacity, 0);
}

TEST_F(TwentyFirstCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
}

}  // namespace
}  // namespace hx
