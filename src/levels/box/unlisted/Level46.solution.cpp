#include <array>
#include "LevelBase46Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase46Parts;

HX_SOLUTION(Level46) {
    player.puzzle(0, [&] {
        // Past the chasers to the star: each cell shows after which steps they stand on it.
        player.outrunChasers(Box::p136, Box::p136_PlayerLocList, Box::p136_Player, Box::p136_KillerList);
    });
    player.puzzle(1, [&] {
        // Each pad shows which way up its balloon must land; each move down turns it over, the others leave it as it
        // is. A new balloon comes off the cart after each.
        const std::array<Roll, 4> rolls{{{'L', 0}, {'R', 0}, {'U', 0}, {'D', 1}}};
        player.landRollingTiles(Box::p137Frame, Box::p137TileList, Box::p137Spawner, rolls);
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p138, Box::p138_PlayerLocList, Box::p138_Player);
        // The glass over the frame slides open, and the jigsaw piece behind it comes out.
        player.watch("SecretGlass");
        player.watch("ItemPlatePickup");
    });
    player.openBox();
}
