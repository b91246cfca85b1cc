/*
 * Checks three puzzles of Level106: a ride held on by a button, a flywheel that charges a ring of
 * lamps, and tiles turned up in pairs. Each case is a Moves closure that checkMoves plays and
 * scores; some also look at single parts along the way, where the final progress would not show
 * the difference.
 */
#include "engine/core/Time.h"
#include "playtest/Course.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(TrackerRun, ARideWhoseButtonLightsStandStill) {
    const auto tracker = [] { return Part("p154_Tracker")->current; };
    const auto lightsStill = [] {
        EXPECT_EQ(Part("p154_Light0")->current, 0);
        EXPECT_EQ(Part("p154_ButtBLight0")->current, 0);
    };
    const Moves heldOn = [=](Player& p) {
        p.grab("p154_Button0");
        p.wait(0.5f);
        lightsStill();
        p.wait(11.5f);
        // After twelve seconds of holding the tracker is home and the button is up, though the
        // finger is still down.
        EXPECT_EQ(tracker(), 0);
        EXPECT_EQ(Part("p154_Button0")->current, 0);
        p.release();
    };
    const Moves rollsHome = [=](Player& p) {
        p.holdUntil("p154_Button0", [=] { return tracker() >= 0.05f; });
        p.wait(0.4f);
        EXPECT_LT(tracker(), 0.05f);
        // Still above 0 after 0.4 seconds: the tracker has to roll back and not jump home.
        EXPECT_GT(tracker(), 0);
        p.wait(1);
        EXPECT_EQ(tracker(), 0);
    };
    const Moves ridden = [=](Player& p) {
        Course("Level106", p).run();
        lightsStill();
        // Longer than the whole of the held ride above, so anything that could still send the
        // tracker home has time to do so.
        p.wait(13);
        EXPECT_EQ(tracker(), 1);
    };
    checkMoves("Level106", 0,
               {{"held throughout", heldOn, 0},
                {"let go short of the first lunger", rollsHome, 0},
                {"at its end it stays, past every lunger", ridden, 1}});
}

Moves flicks(float turnsPerSecond, int times) {
    return [=](Player& p) {
        for (int i = 0; i < times; ++i) {
            p.flick("p98_Valve0", turnsPerSecond);
            p.wait(3.2f);
        }
    };
}

// Counts the lamps strictly between dark and fully green, so finished lamps and untouched ones are
// left out.
int greenOnTheirWay() {
    int moving = 0;
    for (int k = 0; k < 14; ++k) {
        const float green = Part(fmt::format("p98_LedGreen{:02}", k))->current;
        moving += green > 0 && green < 1;
    }
    return moving;
}

TEST(LedCharger, AFlywheelChargesItsRingWhileSteadyAndTurnsItGreenWhileFast) {
    const Moves inTheHand = [](Player& p) {
        p.grab("p98_Valve0");
        // Three full circles led by the finger light no speed lamp: only a wheel that runs freely
        // counts.
        p.circle("p98_Valve0", 3, 1);
        p.wait(0.5f);
        EXPECT_EQ(Part("p98_Speed0")->current, 0);
        EXPECT_EQ(Part("p98_Speed1")->current, 0);
        p.release();
    };
    const Moves speedLampsHeld = [](Player& p) {
        p.flick("p98_Valve0", 1.7f);
        p.wait(0.1f);
        EXPECT_EQ(Part("p98_Speed0")->current, 1);
        // Grabbing the turning wheel must leave the lamps as they are, so the first stays lit and
        // the second dark.
        p.grab("p98_Valve0");
        p.wait(0.5f);
        EXPECT_EQ(Part("p98_Speed0")->current, 1);
        EXPECT_EQ(Part("p98_Speed1")->current, 0);
        p.release();
    };
    const Moves oneGreenAtATime = [](Player& p) {
        int most = 0;
        for (int i = 0; i < 14 && Part("FrameLight1")->current < 1; ++i) {
            p.flick("p98_Valve0", 8);
            for (int step = 0; step < 3 * Time::stepsPerSecond; ++step) {
                // Advances one step at a time, so that no moment with two lamps changing together
                // is missed.
                p.wait(Time::deltaTime);
                most = std::max(most, greenOnTheirWay());
            }
        }
        // Exactly 1 also rules out a run in which no lamp was ever seen turning.
        EXPECT_EQ(most, 1);
    };
    // Progress counts in 35ths. One fast flick earns 3 because no lamp is charged yet to turn
    // green; two flicks the other way earn 9, so direction does not matter and the later flick
    // brings more.
    checkMoves("Level106", 1,
               {{"too slow", flicks(0.9f, 3), 0},
                {"caught and let go in the hand", inTheHand, 0},
                {"the speed lamps keep their state in the hand", speedLampsHeld, 1 / 35.0f},
                {"fast at first, with nothing yet to turn green", flicks(8, 1), 3 / 35.0f},
                {"the other way round", flicks(-8, 2), 9 / 35.0f},
                {"green one lamp at a time", oneGreenAtATime, 1}});
}

TEST(Pairs, TenPairsFromTheLowestUp) {
    // Tiles 04 and 10 are the noughts and 11 is a one. The first two must be judged as a pair
    // although a third is already turned, and tapping its mate 19 then completes the second pair.
    const Moves threeAtOnce = [](Player& p) {
        for (const char* tile : {"p48Tile04", "p48Tile10", "p48Tile11"}) p.tapQuickly(tile);
        p.wait(1.5f);
        EXPECT_EQ(Part("p48Tile11")->current, 0);
        p.tap("p48Tile19");
    };
    // Each pair found in order adds 2 of 20. The fives earn nothing while lower pairs are still
    // open, and a nought with a one is no pair.
    checkMoves(
        "Level106", 2,
        {{"the two fives first", taps("p48Tile", {0, 7}, 2), 0},
         {"the two noughts first", taps("p48Tile", {4, 10}, 2), 2 / 20.0f},
         {"the noughts, then the ones", taps("p48Tile", {4, 10, rest, 11, 19}, 2), 4 / 20.0f},
         {"three turned at once: the first two are judged, and the third waits for its mate", threeAtOnce, 4 / 20.0f},
         {"a one with a nought", taps("p48Tile", {4, 11, rest, 10, 19}, 2), 0}});
}

}  // namespace
}  // namespace hx
