#include "LevelBase46Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase46Parts;

HX_SOLUTION(Level46) {
    player.puzzle(0, [&] {
        // Past the chasers to the star: each cell shows after which steps they stand on it.
        player.outrunChasers(Box::p136, Box::p136_PlayerLocList, Box::p136_Player, Box::p136_KillerList);
    });
    player.puzzle(1, [&] {
        // Written out.
        // The pads of 11 and 14 first: once the diagonal is down they are cut off from the cart. After each pad a new
        // balloon comes off the cart.
        player.swipe("RRR");
        player.wait(0.6f);
        player.waitUntilFree();
        player.look("one pad");
        for (const char* roll : {"RRD", "RDUDDRR", "RDUDDRD", "RDD", "DDD"}) {
            player.swipe(roll);
            player.wait(0.6f);
        }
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
