/*
 * Plays puzzles from several levels that depend on timing: lane changes, trackers ridden past
 * killers, masks, flywheels, ticking hands and a pumped dial, with tile exchanges and a button
 * sequence among them. Most tests hand checkMoves a table of moves and expected figures. Where a
 * test must watch every step or compare clips, it opens a Playthrough itself. Moves that depend on
 * the game's state wait for it through the Player instead of using fixed times.
 */
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Course.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Presses the lane buttons, L and R, each as soon as the traffic stands.
Moves steer(std::string_view turns) {
    // The closure copies the view but not its characters, so the text must outlive the moves, as a
    // string literal does.
    return [=](Player& p) {
        for (const char turn : turns) {
            p.waitUntilStill("p_121_Finish0");
            // The comparison gives the button's number: 1 for R, and 0 for L or any other letter.
            p.tapQuickly({"p121_Button", turn == 'R'});
        }
        p.waitUntilStill("p_121_Finish0");
    };
}

TEST(LaneRunner, OnlyALaneChangeAtRestMovesTheTraffic) {
    const auto pastTheFinish = [](Player& p) {
        steer("RLLRLRR")(p);
        p.wait(3);
        p.zoomTo("ASide");
        steer("L")(p);
        // One lane change carries the finish three stops on, so the seven of RLLRLRR end at stop
        // 21. The further L must not move it.
        EXPECT_EQ(Part("p_121_Finish0")->current, Part("p_121_Finish0")->hotspots[21]);
    };
    const auto pressWhileItMoves = [](Player& p) { p.tapEach("p121_Button", {1, 0}); };
    // In the crash row RLR runs into a killer and everything starts again, so only the last RL
    // counts: two steps of three, or 6 / 28.
    checkMoves("Level55", 0,
               {{"holding a button is one step", [](Player& p) { p.hold("p121_Button1", 8); }, 3 / 28.0f},
                {"against the kerb", steer("RR"), 3 / 28.0f},
                {"while the traffic moves", pressWhileItMoves, 3 / 28.0f},
                {"a crash, and a new start from the middle", steer("RLRRL"), 6 / 28.0f},
                {"at the greatest pace, and on past the finish", pastTheFinish, 1}});
}

// The right course is RLLRLRR. Each row follows it to one of the four choices made in the middle
// lane, the first, third, fifth or seventh step, and turns the other way there.
TEST(LaneRunner, EveryWrongLaneHasAKiller) {
    // From an outer lane there is only the way back to the middle, so these are all the wrong choices.
    checkMoves("Level55", 0,
               {{"first", steer("L"), 0},
                {"second", steer("RLR"), 0},
                {"third", steer("RLLRR"), 0},
                {"on the finish line", steer("RLLRLRL"), 0}});
}

TEST(LaneRunner, ThePlayerIsOutOfALaneAQuarterOfASecondBeforeItsKillerComes) {
    Playthrough game({"Level55"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    std::vector<Vec3> trail;
    game.afterStep = [&] {
        trail.push_back(Part("p121_Player").position());
        // The place the player had 15 steps ago, or the first one recorded while the trail is
        // still short. The signed size matters here: with an unsigned one, the subtraction would
        // wrap round instead of going below zero.
        const Vec3 lateSelf = trail[std::max<int>(std::ssize(trail) - 16, 0)];
        for (int k = 0; k < 12; ++k) {
            const Part killer(fmt::format("p_121_Killer{:02}", k));
            // A failed assertion leaves only this callback, not the test, so the run goes on and
            // later steps are checked as well.
            ASSERT_FALSE(LevelBase::closeEnough(killer.position(), lateSelf, 0.03f)) << killer.name();
        }
    };
    // The traffic must not move by itself while no button is pressed.
    player.wait(5);
    EXPECT_EQ(Part("p_121_Finish0")->current, 0);
    steer("RLLRLRR")(player);
    EXPECT_TRUE(HexcrateUtils::puzzleFinished[0]);
}

TEST(LaneRunner, AllTrafficTakesOneTimeOverItsLane) {
    // A step moves every killer and the finish by the same share of their clips, so the clips must be alike.
    Playthrough game({"Level55"});
    std::vector<std::string> traffic;
    for (int k = 0; k < 12; ++k) traffic.push_back(fmt::format("p_121_Killer{:02}", k));
    for (int k = 0; k < 3; ++k) traffic.push_back(fmt::format("p_121_Finish{}", k));
    const AnimationFile& keys = *Game::levelAnimationShared;
    const auto length = [&](const Part& part) {
        return keys.timelines.at(part->timelineIndex).clipLength(part->animationClip);
    };
    const float first = length(Part(traffic.front()));
    // Without this, clips that all had the length 0 would pass as alike.
    EXPECT_GT(first, 0);
    for (const std::string& name : traffic) EXPECT_EQ(length(Part(name)), first) << name;
}

// The exchanges are made one after the other, each on the board the earlier ones left, so their
// order matters. An empty list leaves the board untouched.
Moves exchange(std::vector<std::pair<int, int>> swaps) {
    return [=](Player& p) {
        for (const auto& [first, second] : swaps) p.swap({"p25Tile", first}, {"p25Tile", second});
    };
}

TEST(PipeTiles, CountTheJointsFromBothEnds) {
    checkMoves(
        "Level60", 0,
        {{"neither end is joined", exchange({}), 0},
         {"from the entrance", exchange({{5, 0}, {6, 2}}), 2 / 9.0f},
         {"the last two the wrong way round", exchange({{5, 0}, {6, 2}, {6, 3}, {6, 7}, {6, 8}, {6, 9}}), 7 / 9.0f},
         {"another route", exchange({{5, 9}, {5, 4}, {4, 8}, {1, 0}, {2, 7}}), 1},
         {"like pieces in each other's places", exchange({{5, 3}, {6, 2}, {6, 0}, {5, 6}, {6, 7}, {6, 9}}), 1}});
}

TEST(PressSequence, TakesTheGridsButtonsOnlyInTheirOrder) {
    const Moves locked = [](Player&) { EXPECT_FALSE(Part("p14Button00")->usable); };
    // The order is 0, 10, 11, 13. In the second row 0 and 10 are right, the next 0 is a mistake
    // that loses both, and the last 0 earns the first quarter again. The third row opens with a
    // wrong 5 and can still be finished.
    checkMoves("Level55", 1,
               {{"row and column mixed up", taps("p14Button", {0, 10, 14}, 2), 0},
                {"the first out of turn, then in turn", taps("p14Button", {0, 10, 0, 0}, 2), 0.25f},
                {"after a mistake", inTurn({taps("p14Button", {5, 0, 10, 11, 13}, 2), locked}), 1}});
}

TEST(TrackerRun, AKillerThrowsItBackAndEndsTheHold) {
    const auto driveTo = [](float place) -> Moves {
        return [=](Player& p) { p.holdUntil("p85_Button0", [=] { return Part("p85_Tracker")->current >= place; }); };
    };
    const Moves stillThere = [](Player&) { EXPECT_GE(Part("p85_Tracker")->current, 0.07f); };
    // The finger is never lifted here. The button has to come out by itself when the tracker is
    // thrown back.
    const Moves holdOn = [](Player& p) {
        p.grab("p85_Button0");
        p.wait(8);
        EXPECT_EQ(Part("p85_Button0")->current, 0);
    };
    checkMoves("Level60", 1,
               {{"left short of the first killer", inTurn({driveTo(0.07f), waits(10), stillThere}), 0},
                {"left in its way", inTurn({driveTo(0.115f), waits(10)}), 0, 1},
                {"held throughout", holdOn, 0, 1}});
}

TEST(TrackerRun, OneThatRollsBackKeepsOnlyWhatIsHeldOrFinished) {
    const auto tracker = [] { return Part("p124_Tracker")->current; };
    // Two looks are needed: after 0.3 s the tracker must be below 0.04 but not yet at 0, which
    // shows that it rolls instead of jumping, and a second later it must be home.
    const Moves rollsHome = [=](Player& p) {
        p.holdUntil("p124_Button0", [=] { return tracker() >= 0.04f; });
        p.wait(0.3f);
        EXPECT_LT(tracker(), 0.04f);
        EXPECT_GT(tracker(), 0);
        p.wait(1);
        EXPECT_EQ(tracker(), 0);
    };
    const Moves heldOn = [=](Player& p) {
        p.grab("p124_Button0");
        p.wait(12);
        EXPECT_EQ(tracker(), 0);
        EXPECT_EQ(Part("p124_Button0")->current, 0);
    };
    const Moves ridden = [=](Player& p) {
        Course("Level87", p).run();
        // The wait gives a tracker that would roll back time to do so; a finished one must still
        // stand at 1.
        p.wait(4);
        EXPECT_EQ(tracker(), 1);
    };
    checkMoves("Level87", 0,
               {{"let go short of the wheel", rollsHome, 0},
                {"held throughout", heldOn, 0, 1},
                {"at its end it stays", ridden, 1}});
}

TEST(TrackerRun, ASilentOneIsCaughtWithoutASound) {
    const Moves heldOn = [](Player& p) {
        p.grab("RideButton0");
        p.wait(4);
        EXPECT_EQ(Part("RideTracker")->current, 0);
        EXPECT_EQ(Part("RideButton0")->current, 0);
        p.release();
    };
    // The row ends in 0 where the same hold on the other trackers ends in 1. That it was caught is
    // read from the tracker and the button, both back at 0.
    checkMoves("Level986", 0, {{"held into the killer", heldOn, 0, 0}});
}

Moves holdTheMask(std::vector<float> seconds) {
    return [=](Player& p) {
        for (const float each : seconds) {
            p.hold("p40PnHButton0", each);
            // Leaves time to run back before the next hold. pressWhileItRunsBack goes without this
            // pause, and its second press earns nothing.
            p.wait(0.6f);
        }
    };
}

TEST(MaskStops, ReadTheStopAtTheRelease) {
    const auto pressWhileItRunsBack = [](Player& p) {
        p.hold("p40PnHButton0", 3.1f);
        p.tap("p40PnHButton0");
    };
    // The last two rows lie a quarter of a second either side of holds of 3.1, 0.6, 1.85 and 4.35
    // s. Only the final hold has no upper limit close by, so 7 s will do there.
    checkMoves("Level60", 2,
               {{"the first two", holdTheMask({3.1f, 0.6f}), 0.5f},
                {"a wrong stop", holdTheMask({3.1f, 1.2f}), 0},
                {"a press while it runs back", pressWhileItRunsBack, 0.25f},
                {"each a quarter of a second early", holdTheMask({2.85f, 0.35f, 1.6f, 4.1f}), 1},
                {"each as late, and it waits at the last stop", holdTheMask({3.35f, 0.85f, 2.1f, 7}), 1}});
}

Moves flick(float turnsPerSecond, int times) {
    return [=](Player& p) {
        for (int i = 0; i < times; ++i) {
            p.flick("p151_Valve0", turnsPerSecond);
            p.wait(1.6f);
        }
    };
}

TEST(Flywheel, DrivesTheGaugeOnlyWhileItRunsFastByItself) {
    const auto stopBeforeLettingGo = [](Player& p) {
        p.grab("p151_Valve0");
        p.circle("p151_Valve0", 9, 3);
        // The finger rests before it lets go, so the wheel is not thrown and all its turning was
        // done in the hand.
        p.wait(0.2f);
        p.release();
    };
    // A fast flick earns 0.2 whichever way it turns, so two backwards make 0.4, while three at 1.4
    // turns a second earn nothing.
    checkMoves("Level69", 0,
               {{"too slow", flick(1.4f, 3), 0},
                {"in the hand", stopBeforeLettingGo, 0},
                {"beyond its top speed", flick(8, 1), 0.2f},
                {"the other way round", flick(-3, 2), 0.4f}});
}

TEST(Flywheel, ALooseGripKeepsLessOfTheFingersSpeed) {
    // Hides the function of the same name above: this one turns another valve and waits twice as
    // long after each flick.
    const auto flick = [](float turnsPerSecond, int times) -> Moves {
        return [=](Player& p) {
            for (int i = 0; i < times; ++i) {
                p.flick("p155_Valve0", turnsPerSecond);
                p.wait(3.2f);
            }
        };
    };
    const Moves needleSinksInTheHand = [](Player& p) {
        p.flick("p155_Valve0", 8);
        p.wait(0.8f);
        p.grab("p155_Valve0");
        p.wait(0.5f);
        EXPECT_LT(Part("p155_Pin")->current, 0.5f);
        p.release();
    };
    // Two thirds of 1.4 is about 0.93 turns a second, which is too slow to count.
    checkMoves("Level87", 1,
               {{"as fast as the band, but a loose grip keeps two thirds", flick(1.4f, 3), 0},
                {"beyond its top speed, a second in the band each", flick(8, 2), 0.3f},
                {"the other way round", flick(-8, 1), 0.1f},
                {"caught again", needleSinksInTheHand, 0}});
}

int stoppedHands(Player& p) {
    std::array<float, 8> before;
    for (int k = 0; k < 8; ++k) before[k] = Part("p86Rotator", k)->current;
    p.wait(1.5f);
    int stopped = 0;
    // A hand counts as stopped if its value is exactly what it was 1.5 s earlier. That time must
    // be longer than a running hand's rest between ticks, or a resting hand would be counted too.
    for (int k = 0; k < 8; ++k) stopped += Part("p86Rotator", k)->current == before[k];
    return stopped;
}

TEST(TickingRing, StopsHandsOneByOneAndFreesThemAll) {
    Playthrough game({"Level84"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    const auto pressAndCount = [&](const char* button, int times) {
        for (int i = 0; i < times; ++i) player.tap(button);
        return stoppedHands(player);
    };
    player.wait(10);
    EXPECT_EQ(pressAndCount("p86_Button0", 3), 3);
    EXPECT_EQ(Part("p86_Wheel4")->current, 1);
    EXPECT_EQ(pressAndCount("p86ResetButton", 1), 0);
    EXPECT_EQ(Part("p86_Wheel4")->current, 0);
    // Eight presses in the wrong places leave no hand stopped, as the last one frees them all, and
    // the puzzle stays unsolved.
    EXPECT_EQ(pressAndCount("p86_Button0", 8), 0);
    EXPECT_EQ(Part("p86_Wheel0")->current, 1);
    EXPECT_FALSE(HexcrateUtils::puzzleFinished[1]);
}

TEST(TickingRing, AHandCanBeStoppedForAllOfItsSecond) {
    const auto stopEachAfter = [](float seconds) {
        return [=](Player& p) {
            for (const int number : {0, 1, 2, 4, 7, 6, 5}) {
                const Part hand("p86Rotator", number);
                // Waiting for the hand to leave first makes sure that it is met as it arrives. One
                // already heading for stop 0, or standing there, would give no known moment to
                // count the seconds from.
                p.waitUntil("it to leave", [&] { return hand->animTargetHotspot != 0; });
                p.waitUntil("it to come round", [&] { return hand->animTargetHotspot == 0; });
                p.wait(seconds);
                p.tapQuickly("p86_Button0");
            }
            p.wait(4);
        };
    };
    checkMoves("Level84", 1, {{"on its way", stopEachAfter(0.05f), 1}, {"just in time", stopEachAfter(0.85f), 1}});
}

TEST(PumpedDial, WindsOnTheWayUpAndRunsDownAtTheBottom) {
    const auto pump = [](std::initializer_list<float> strokes, Player& p) { p.slideThrough("p51Lever", strokes); };
    // Three strokes up to 1, 1 and 0.9 give 0.2 each. The second row ends with the lever at 0.3,
    // low enough for the dial to run down to 0.
    checkMoves("Level84", 2,
               {{"three strokes",
                 [&](Player& p) {
                     pump({1, 0.1f, 1, 0.1f, 0.9f}, p);
                 },
                 0.6f},
                {"let go low down",
                 [&](Player& p) {
                     pump({1, 0.1f, 1, 0.3f}, p);
                 },
                 0}});
}

TEST(Level84, AHorseCountsByItsNearestStopOnceLetGo) {
    // Each horse at home is worth a quarter. Holding the first one takes its quarter away for as
    // long as the finger is on it, though it has not left its stop.
    checkMoves("Level84", 0,
               {{"the first is home already", [](Player&) {}, 0.25f},
                {"held at its stop", [](Player& p) { p.grab("p49Tile0"); }, 0},
                {"near its stop", [](Player& p) { p.slide("p49Tile2", 0.55f); }, 0.5f},
                {"on another's stop", [](Player& p) { p.slide("p49Tile2", 1); }, 0.25f}});
}

}  // namespace
}  // namespace hx
