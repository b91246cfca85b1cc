/*
 * Plays the stamping board and the lift bridge, puzzles 0 and 1 of Level97. Tables cover whole
 * chains of moves and the share they must leave. The tests that build their own Playthrough look
 * at states in the middle of a hold or a drag, which a table row compares only at its end. Waits
 * are part of what is tested here, because the length of a hold and the time since a release
 * decide the outcome.
 */
#include "LevelBase97.h"
#include "framework/level/PointNetworks.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// The stamping board's buttons, by the way that they move the cursor.
constexpr int up = 0, left = 1, right = 2, down = 3;

Moves holds(std::vector<std::pair<int, float>> presses) {
    return [=](Player& p) {
        for (const auto& [button, seconds] : presses) {
            p.hold(Part("p127Button", button), seconds);
            // The cursor hops after the release, so the next press must wait for it to arrive.
            p.wait(0.5f);
        }
    };
}

TEST(HeldHops, StampTheSymbolOfTheWholeSecondsHeldIntoTheCellEntered) {
    // The board must show the first symbol in cell 0, the second in cells 1 and 2 and the third in cell 3.
    checkMoves(
        "Level97", 0,
        {{"untouched", waits(2), 0},
         {"round the board", holds({{right, 1.5f}, {down, 2.5f}, {left, 1.5f}, {up, 0.5f}}), 1},
         {"under a second", holds({{right, 0.9f}}), 0},
         {"just over a second", holds({{right, 1.1f}}), 0.25f},
         {"five seconds count as two", holds({{right, 1.5f}, {down, 5}}), 0.5f},
         {"a tap goes in all the way and stamps the first", inTurn({tap("p127Button2"), holds({{left, 0.5f}})}), 0.25f},
         {"into the edge", holds({{up, 1.5f}, {left, 1.5f}, {right, 1.5f}}), 0.25f},
         {"back into a cell, which takes the new symbol", holds({{right, 1.5f}, {left, 0.5f}, {right, 0.5f}}), 0.25f},
         {"the last symbol left in a cell stays when the cursor leaves",
          holds({{down, 1.5f}, {right, 2.5f}, {up, 1.5f}, {left, 0.5f}}), 1}});
}

TEST(HeldHops, LampsCountTheHoldAndTheCursorMovesOnlyOnceLetGo) {
    Playthrough game({"Level97"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    const auto lit = [] {
        int count = 0;
        for (int k = 0; k < 5; ++k) count += Part("p127Led", k)->current > 0.5f;
        return count;
    };
    player.grab("p127Button2");
    player.wait(0.5f);
    // Three lamps light at once and one more for each whole second, up to five after 2.5 s.
    EXPECT_EQ(lit(), 3);
    player.wait(1);
    EXPECT_EQ(lit(), 4);
    player.wait(1);
    EXPECT_EQ(lit(), 5);
    const auto isAt = [](const char* cell) {
        return distance(Part("p127Tracker").position(), Part(cell).position()) < 0.001f;
    };
    EXPECT_TRUE(isAt("p127Symbol00")) << "moves only once let go";
    player.release();
    player.wait(1);
    EXPECT_EQ(lit(), 0);
    // The symbols are numbered 4 * symbol + cell: symbol 2 in cell 1 is 9, and the other two
    // symbols of that cell are 1 and 5.
    EXPECT_TRUE(Part("p127Symbol09")->visible);
    EXPECT_FALSE(Part("p127Symbol01")->visible || Part("p127Symbol05")->visible);
}

/// Whole strokes of the pump lever, from its rest past its foot and back.
Moves pump(int strokes) {
    return [=](Player& p) {
        const Vec2 top = sight::pixelOf(Part("p128Lever1").position());
        // The frame marks the middle of the travel, so the foot mirrors the top: a top at 100 and
        // a frame at 200 give 300.
        const Vec2 foot = 2.0f * sight::pixelOf(Part("p128Frame2").position()) - top;
        p.grab("p128Lever1");
        for (int k = 0; k < strokes; ++k) {
            // Overshooting both ends makes the strokes whole: with those numbers the finger goes
            // to 360 and back to 70.
            p.fingerGlide(foot + (foot - top) * 0.3f, 0.2f);
            p.fingerGlide(top - (foot - top) * 0.15f, 0.2f);
        }
        p.release();
    };
}

Moves walk(std::initializer_list<const char*> places) {
    // An initializer_list does not own its elements, so the names are copied for the closure,
    // which runs later.
    std::vector<std::string> names(places.begin(), places.end());
    return [=](Player& p) {
        std::vector<Part> stations;
        for (const std::string& name : names) stations.emplace_back(name);
        p.dragThrough("p128Lever0", stations);
    };
}

Moves waitForTile(int tile, float pose) {
    return [=](Player& p) {
        // The comparison is exact, so a lift that is merely close to the pose is still waited for.
        p.waitUntil("the lift", [&] { return Part("p128Tile", tile)->current == pose; });
        p.wait(0.1f);
    };
}

TEST(LiftBridge, LetsThePawnStepOnlyBetweenPlacesThatMeet) {
    // One full stroke raises a lift by 0.53, so one leaves it short of the top and two bring it
    // there.
    const Moves overTheFirst = inTurn({pump(2), walk({"p128Tile0"})});
    // The ledge and the finish are level with a raised lift, and lifts that are down are level
    // with one another. The three lifts and the finish are worth a quarter apiece.
    checkMoves(
        "Level97", 1,
        {{"untouched", waits(2), 0},
         {"off the ledge onto a lift that is down", walk({"p128Tile0"}), 0},
         {"onto a lift that is not all the way up", inTurn({pump(1), walk({"p128Tile0"})}), 0},
         {"onto a raised lift", overTheFirst, 0.25f},
         {"from a raised lift to one that is down", inTurn({overTheFirst, walk({"p128Tile1"})}), 0.25f},
         {"and back to the ledge", inTurn({overTheFirst, walk({"p128LeverPos0"})}), 0},
         {"another lift picked: the first stays down", inTurn({tap("p128Button1"), pump(3), walk({"p128Tile0"})}), 0},
         {"ridden down, then along the lifts that are down",
          inTurn({overTheFirst, waitForTile(0, 0), walk({"p128Tile1", "p128Tile2"})}), 0.75f},
         {"off a lift that is down to the finish",
          inTurn({overTheFirst, waitForTile(0, 0), walk({"p128Tile1", "p128Tile2", "p128LeverPos1"})}), 0.75f},
         {"onto a lift on its way down",
          inTurn({overTheFirst, waitForTile(0, 0), tap("p128Button1"), pump(3), waits(2.5f), walk({"p128Tile1"})}),
          0.25f},
         {"up on the last lift to the finish",
          inTurn({overTheFirst, waitForTile(0, 0), walk({"p128Tile1", "p128Tile2"}), tap("p128Button2"), pump(4),
                  walk({"p128LeverPos1"})}),
          1}});
}

TEST(LiftBridge, ASinkingLiftTakesThePawnFromTheFingerAndTheNextGrabStartsAfresh) {
    Playthrough game({"Level97"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    inTurn({pump(2), walk({"p128Tile0"})})(player);
    const Part pawn("p128Lever0");
    // Held left of its middle until the lift begins to sink: the pawn is let go in mid-drag, with no end to the drag.
    player.fingerDown(sight::pixelOf(pawn.position()) + Vec2(-14, 9));
    // The finger stays down here, so the pawn must be let go by the sinking lift and not by a
    // release.
    player.waitUntil("the lift to sink", [&] { return Part("p128Tile0")->current < 0.95f; });
    EXPECT_FALSE(pawn->focused);
    EXPECT_FALSE(pawn->usable);
    player.wait(0.5f);
    player.fingerUp();
    waitForTile(0, 0)(player);
    player.wait(0.2f);
    EXPECT_TRUE(pawn->usable);
    // Taken again by its middle and held still, it stays where it stands.
    const Vec3 before = pawn.position();
    // This press has no offset from the pawn's middle, so any of the earlier (-14, 9) left over
    // would shift the pawn and break the limit below.
    player.fingerDown(sight::pixelOf(before));
    player.wait(0.3f);
    EXPECT_LT(distance(pawn.position(), before), 0.002f);
    EXPECT_TRUE(pawn->focused);
    player.fingerUp();
}

TEST(LiftBridge, TheHeldLeverKeepsItsLiftUp) {
    Playthrough game({"Level97"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    const Vec2 top = sight::pixelOf(Part("p128Lever1").position());
    const Vec2 foot = 2.0f * sight::pixelOf(Part("p128Frame2").position()) - top;
    player.grab("p128Lever1");
    player.fingerGlide(foot + (foot - top) * 0.3f, 0.2f);
    // One stroke lifts the picked lift by its share of the lever's travel.
    const float lift = Part("p128Tile0")->current;
    EXPECT_GT(Part("p128Lever1")->current, 0.5f);
    EXPECT_NEAR(lift, 0.53f * Part("p128Lever1")->current, 0.005f);
    player.wait(4);
    EXPECT_EQ(Part("p128Tile0")->current, lift);
    player.fingerUp();
    // The delay counts from the release and not from the stroke: after 4 s of holding, the lift
    // still stands for 1.9 s more, and has sunk below 0.3 a second later.
    player.wait(1.9f);
    EXPECT_EQ(Part("p128Tile0")->current, lift);
    player.wait(1);
    EXPECT_LT(Part("p128Tile0")->current, 0.3f);
    EXPECT_EQ(Part("p128Tile1")->current, 0);
}

}  // namespace
}  // namespace hx
