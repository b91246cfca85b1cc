/*
 * Plays right and wrong moves on the three puzzles of Level92, which checkMoves picks by the index
 * 0, 1 or 2. Each row gives a label, a sequence of moves and the expected progress, where 1 is a
 * solved puzzle. The helpers only build the moves: they return closures that hold copies of their
 * arguments and act when they are handed a player.
 */
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(SwapTiles, ColumnLampsBurnForAnyMarkedTileBelowThem) {
    const Moves lampsFollowTheSecondTap = [](Player& p) {
        p.tap("p110Tile2");
        p.tapQuickly("p110Tile3");
        // Six frames are a short time, so a lamp that waited much longer after the second tap
        // would fail here.
        for (int frame = 0; frame < 6; ++frame) p.waitFrame();
        EXPECT_GT(Part("p110Led2")->current, 0);
        EXPECT_GT(distance(Part("p110Tile2")->gameObject->localPosition(), Part("p110Tile2")->originalLocalPosition),
                  0.05f);
    };
    // Picking tile 2 and putting it back leaves 0.5, so half is the starting state. Swapping tiles
    // 2 and 3 brings it to 0.75, and swapping 6 and 7 as well to 1.
    checkMoves("Level92", 0,
               {{"a tile picked and put back", taps("p110Tile", {2, 2}), 0.5f},
                {"two marked tiles in one column light it once",
                 inTurn({[](Player& p) { p.swap("p110Tile2", "p110Tile1"); }}), 0.5f},
                {"the lamps follow the second tap", lampsFollowTheSecondTap, 0.75f},
                {"both middle columns",
                 inTurn({[](Player& p) { p.swap("p110Tile2", "p110Tile3"); },
                         [](Player& p) { p.swap("p110Tile6", "p110Tile7"); }}),
                 1}});
}

Moves rolls(std::vector<const char*> all) {
    return [=](Player& p) {
        for (const char* each : all) {
            p.swipe(each);
            p.wait(0.6f);
        }
    };
}

TEST(RollingTile, AFinWantsBothCountsOfRolls) {
    // In RRDUD the second R is refused by the fin already placed, which leaves R, D, U, D: one
    // roll across and three up or down, the same counts as DUDR.
    checkMoves("Level92", 1,
               {{"across twice, onto the first fin", rolls({"RR"}), 1 / 5.0f},
                {"across and down, a fin that wants across only", rolls({"RD"}), 0},
                {"down and back up, then across", rolls({"DUDR"}), 1 / 5.0f},
                {"a fin bars its cell and the refused roll counts for nothing", rolls({"RR", "RRDUD"}), 2 / 5.0f},
                {"fins in an order that cuts a cell off", rolls({"RR", "RDUD", "DD"}), 0, 1},
                {"all five", rolls({"RR", "RDR", "RDUD", "DUDDRR", "DD"}), 1}});
}

/// Waits until the cylinder's star comes round to that place, and spins the wheel from there, letting go on the move.
Moves spinFrom(float place, float turns = 0.75f) {
    return [=](Player& p) {
        p.wait(5);
        // The loop below measures the shorter way round the turn. The cylinder moves 2 / 60, about
        // 0.033, a frame, and the window is 0.04 wide, so at that speed it cannot step over the
        // place.
        const Part cylinder("p114_Cylinder");
        while (std::abs(std::remainder(cylinder->current - place, 1.0f)) > 0.02f) p.waitFrame();
        p.grab("p114_Valve1");
        p.circle("p114_Valve1", turns, 0.25f);
        p.fingerUp();
        p.wait(2.5f);
    };
}

TEST(Level92, TheCylinderStopsOnlyForAWheelThatRunsFast) {
    const Moves heldStill = [](Player& p) {
        p.grab("p114_Valve1");
        p.wait(3);
        p.release();
        const float before = Part("p114_Cylinder")->current;
        p.waitFrame();
        // A full step of 2 / 60 in one frame shows that holding the wheel has not slowed the
        // cylinder.
        EXPECT_NEAR(std::remainder(Part("p114_Cylinder")->current - before, 1.0f), 2 / 60.0f, 0.001f);
    };
    const Moves runsAgain = [](Player& p) {
        const float before = Part("p114_Cylinder")->current;
        p.wait(3);
        EXPECT_GT(std::abs(std::remainder(Part("p114_Cylinder")->current - before, 1.0f)), 0.05f);
    };
    // Measured from 0.725, a start at 0.8 is 0.075 past and still counts, while 0.88 is 0.155 past
    // and does not.
    checkMoves("Level92", 2,
               {{"a held wheel", heldStill, 0},
                {"a slow spin", spinFrom(0.35f, 0.1f), 0},
                // A spin from 0.725 stops the star on the pointers.
                {"a stop a little too far past the star, and the cylinder runs again",
                 inTurn({spinFrom(0.88f), runsAgain}), 0},
                {"a stop just within reach past it", spinFrom(0.8f), 1},
                {"a stop just short of it, turning the other way", spinFrom(0.7f, -0.75f), 1}});
}

}  // namespace
}  // namespace hx
