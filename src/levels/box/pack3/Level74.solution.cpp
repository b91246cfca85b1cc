#include "LevelBase74Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase74Parts;

HX_SOLUTION(Level74) {
    player.puzzle(0, [&] {
        // Written out.
        // The pads of 11 and 14 first: once the diagonal is down they are cut off from the hangar. After each pad a
        // new rocket comes out of the hangar.
        player.swipe("RRR");
        player.wait(0.6f);
        player.waitUntilFree();
        player.look("one pad");
        player.swipe("RRD");
        player.wait(0.6f);
        player.look("two pads");
        for (const char* roll : {"RDUDDRR", "RDUDDRD", "RDD", "DDD"}) {
            player.swipe(roll);
            player.wait(0.6f);
        }
    });
    player.puzzle(1, [&] {
        // Outlasting the killer's round: each cell shows after which steps it stands there.
        player.outrunChasers(Box::p130, Box::p130_PlayerLocList, Box::p130_Player, Box::p130_KillerList);
    });
    player.puzzle(2, [&] {
        // What the steered tile touches sticks to it; together they must cover the marked cells.
        player.gatherOverMarks("p18SwapperFrame", Box::p18TileList);
    });
    player.openBox();
}
