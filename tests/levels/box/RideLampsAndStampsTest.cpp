#include <vector>

#include "levels/box/mechanics/SteeredRun.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

Element* mutableOf(std::string_view name) {
    return const_cast<Element*>(Part(name).get());
}

const char* const killers[] = {"p175_Killer0", "p175_Killer1", "p175_Killer2", "p175_Killer3", "p175_Killer4"};

/// Holds the lever where it stands, without steering.
Moves holdStill(float seconds) {
    return [=](Player& p) { p.hold("p175_Lever0", seconds); };
}

// The rider climbs only while the lever is held; a killer that meets it sends it and every killer home and lets go of
// the finger, so that a hold without steering never wins.
TEST(SteeredRun, HoldingWithoutSteeringIsCaughtAndLettingGoStopsEverything) {
    const Moves caughtAndLetGo = [](Player& p) {
        p.grab("p175_Lever0");
        p.waitUntil(
            "a catch", [] { return !Part("p175_Lever0")->focused; }, 12);
        // The button is still in on the event of the catch, so everything has taken one more step since.
        for (const char* killer : killers) EXPECT_NEAR(Part(killer)->current, 0, 0.01f) << killer;
        EXPECT_NEAR(Part("p175_Tracker")->current, 0, 0.01f);
        p.wait(0.5f);
        EXPECT_EQ(Part("p175_RndButton0")->current, 0) << "the button comes back up under the finger";
        p.release();
        // The grab offset of the broken drag is gone: a new drag takes the lever where the finger goes.
        p.slide("p175_Lever0", 0.3f);
        EXPECT_NEAR(Part("p175_Lever0")->current, 0.3f, 0.03f);
    };
    const Moves letGoStandsStill = [](Player& p) {
        holdStill(1.5f)(p);
        const float rider = Part("p175_Tracker")->current, killer = Part(killers[4])->current;
        EXPECT_GT(rider, 0.1f);
        p.wait(2);
        EXPECT_EQ(Part("p175_Tracker")->current, rider);
        EXPECT_EQ(Part(killers[4])->current, killer);
    };
    const Moves stillAtEachPlace = [](Player& p) {
        for (float place = 0; place <= 1.001f; place += 0.1f) {
            SCOPED_TRACE(place);
            mutableOf("p175_Lever0")->current = place;
            p.wait(0.1f);
            holdStill(11)(p);
            EXPECT_LT(Part("p175_Tracker")->current, 1);
            mutableOf("p175_Tracker")->current = 0;
            for (const char* killer : killers) mutableOf(killer)->current = 0;
        }
    };
    checkMoves("Level113", 0,
               {{"untouched", waits(1), 0},
                {"caught, and the next drag does not jump", caughtAndLetGo, 0},
                {"let go, nothing moves", letGoStandsStill, 0.1f},
                {"held still anywhere", stillAtEachPlace, 0}});
}

// No killer's path comes near the start of the track, wherever the lever carries it.
TEST(SteeredRun, NoKillerComesNearTheStart) {
    Playthrough game({"Level113"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    for (float lever = 0; lever <= 1.001f; lever += 0.05f) {
        mutableOf("p175_Lever0")->current = lever;
        for (const char* killer : killers) {
            float farthest = 0;
            for (float pose = 0; pose < 1; pose += 0.01f) {
                mutableOf(killer)->current = pose;
                player.waitFrame();
                farthest = std::max(farthest, distance(Part(killer).position(), Part("p175_Pos0").position()));
                const Vec3 gap = Part(killer).position() - Part("p175_Pos0").position();
                ASSERT_FALSE(std::abs(gap.x) < 2 * SteeredRun::reach && std::abs(gap.y) < 2 * SteeredRun::reach &&
                             std::abs(gap.z) < 2 * SteeredRun::reach)
                    << killer << " at " << pose << ", lever at " << lever;
            }
            // The search sees the killer sweep its row.
            EXPECT_GT(farthest, 0.3f) << killer;
            mutableOf(killer)->current = 0;
        }
    }
}

Moves holdFor(const char* button, int beats) {
    return [=](Player& p) { p.hold(button, 0.7f * static_cast<float>(beats) + 0.35f); };
}

bool lit(int lamp) {
    return Part(fmt::format("p176Led{:02}", lamp + 1))->current > 0.5f;
}

// The selector light moves one column on at each beat; the climb lights the lowest dark lamp of that column and rises
// over lit ones, leaving lit only where it is let go. The path is grown from lamp 4, so that a stray lamp elsewhere
// does not hide it.
TEST(LampClimb, LightsClimbTheChosenColumnAndAPathJoinsTheCorners) {
    const auto column = [](int c, int lamps) {
        std::vector<Moves> moves{holdFor("p176Button1", c + 1)};
        for (int k = 0; k < lamps; ++k) moves.push_back(holdFor("p176Button2", 1));
        return inTurn(moves);
    };
    const Moves climbPassesLit = [&](Player& p) {
        column(0, 2)(p);
        holdFor("p176Button2", 2)(p);
        EXPECT_TRUE(lit(20) && lit(15) && lit(5)) << "two below, the third climbed over them";
        EXPECT_FALSE(lit(10)) << "the climbing light goes out behind itself";
    };
    const Moves selectorWraps = [](Player& p) {
        holdFor("p176Button1", 6)(p);
        EXPECT_TRUE(lit(25)) << "after the fifth column the first again";
        EXPECT_FALSE(lit(29));
    };
    const Moves noColumn = [](Player& p) {
        holdFor("p176Button2", 3)(p);
        for (int lamp = 0; lamp < 25; ++lamp) EXPECT_FALSE(lit(lamp));
    };
    // Column 0 whole, then row 0 one lamp at a time from the column's selector, each lit at the top.
    const auto topRow = [&](int from) {
        std::vector<Moves> moves;
        for (int c = from; c < 5; ++c) moves.push_back(inTurn({holdFor("p176Button1", 1), holdFor("p176Button2", 5)}));
        return inTurn(moves);
    };
    // Lamp 1 at the top of column 1 first, then column 4 whole and row 4.
    const Moves strayBelow = [&](Player& p) {
        inTurn({holdFor("p176Button1", 2), holdFor("p176Button2", 5)})(p);
        EXPECT_TRUE(lit(1));
        inTurn({holdFor("p176Button1", 3), holdFor("p176Button2", 1)})(p);
        for (int lamp = 0; lamp < 4; ++lamp) inTurn({holdFor("p176Button2", 1)})(p);
        for (int c = 0; c < 4; ++c) inTurn({holdFor("p176Button1", 1), holdFor("p176Button2", 1)})(p);
    };
    const Moves reset = [&](Player& p) {
        column(0, 3)(p);
        p.tap("p176ResButton0");
        p.wait(1);
        for (int lamp = 0; lamp < 30; ++lamp) EXPECT_FALSE(lit(lamp));
    };
    checkMoves("Level113", 1,
               {{"untouched", waits(1), 0},
                {"the climb passes over lit lamps", climbPassesLit, 0},
                {"the selector comes round", selectorWraps, 0},
                {"no column chosen", noColumn, 0},
                {"the reset puts every lamp out", reset, 0},
                {"a path but one lamp short", inTurn({column(0, 5), topRow(2)}), 0},
                {"down column 0 and along row 0", inTurn({column(0, 5), topRow(1)}), 1},
                {"a stray lamp numbered below the path", strayBelow, 1}});
}

Moves replay() {
    return [](Player& p) {
        p.tap("p149Button0");
        p.waitUntil("the tile home", [] { return Part("p149Tile4")->visible; });
        p.waitUntilStill("p149Tile4");
    };
}

bool shows(int symbol) {
    return Part(fmt::format("p149Symbol{:02}", symbol))->visible;
}

// Moves are stored up to four; the replay walks the tile home over them and stamps the layer of their number on every
// cell of the way, the middle last.
TEST(StampWalk, AReplayStampsTheLayerOfItsMovesOnEveryCellOfTheWayHome) {
    const Moves oneDown = [](Player& p) {
        p.swipe("D");
        replay()(p);
        EXPECT_TRUE(shows(7) && shows(4)) << "layer 0 on the cell below and on the middle";
        p.swipe("U");
        EXPECT_FALSE(Part("p149TileGray")->visible) << "swipes are taken again";
    };
    const Moves edge = [](Player& p) {
        p.swipe("RRRR");
        EXPECT_FALSE(Part("p149TileGray")->visible) << "a swipe into the edge is not stored";
        p.swipe("DUD");
        EXPECT_TRUE(Part("p149TileGray")->visible) << "the fourth stored move shows the grey tile";
        p.swipe("L");
        replay()(p);
        for (const int cell : {5, 8, 4}) EXPECT_TRUE(shows(27 + cell)) << cell;
        EXPECT_FALSE(shows(27 + 7)) << "the refused swipe left leads nowhere";
    };
    const Moves noMoves = [](Player& p) {
        p.tap("p149Button0");
        p.wait(1);
        for (int symbol = 0; symbol < 36; ++symbol) EXPECT_FALSE(shows(symbol));
    };
    const Moves reset = [](Player& p) {
        p.swipe("ULRR");
        p.tap("p149ResButton0");
        p.wait(1);
        EXPECT_TRUE(Part("p149Tile4")->visible);
        EXPECT_FALSE(Part("p149TileGray")->visible);
        p.swipe("D");
        replay()(p);
        EXPECT_TRUE(shows(7)) << "swipes are taken at once after the reset";
    };
    checkMoves(
        "Level113", 2,
        {{"untouched", waits(1), 0},
         {"one move down and back", oneDown, 2 / 9.0f},
         {"into the edge, then four", edge, 0},
         {"the replay without moves", noMoves, 0},
         {"the reset with four stored", reset, 2 / 9.0f},
         {"the goal",
          inTurn({swipes("ULRR"), replay(), swipes("LDU"), replay(), swipes("RD"), replay(), swipes("D"), replay()}),
          1}});
}

}  // namespace
}  // namespace hx
