#include <array>
#include "LevelBase74Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase74Parts;

HX_SOLUTION(Level74) {
    player.puzzle(0, [&] {
        // Each pad shows which way up its rocket must land; each move down turns it over, the others leave it as it
        // is. A new rocket comes out of the hangar after each.
        const std::array<Roll, 4> rolls{{{'L', 0}, {'R', 0}, {'U', 0}, {'D', 1}}};
        player.landRollingTiles(Box::p137Frame, Box::p137TileList, Box::p137Spawner, rolls);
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
