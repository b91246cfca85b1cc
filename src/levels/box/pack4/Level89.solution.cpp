#include "LevelBase89Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase89Parts;

HX_SOLUTION(Level89) {
    player.puzzle(0, [&] {
        // Past the chasers to the star: each cell shows after which steps they stand on it.
        player.outrunChasers(Box::p136, Box::p136_PlayerLocList, Box::p136_Player, Box::p136_KillerList);
    });
    player.puzzle(1, [&] {
        // Wound all the way and let go, the valve lights one button at each of its stops; each is pressed while lit.
        player.turnTo("p104Valve", 1);
        for (int step = 0; step < 9; ++step) {
            int lit = -1;
            player.waitUntil("a lamp lit", [&] {
                for (int k = 0; k < 9; ++k) {
                    if (player.see({"p104_ButtBLight", k}).pose > 0.9f) lit = k;
                }
                return lit >= 0;
            });
            player.tapQuickly({"p104_Button", lit});
            if (step == 0) player.look("first lit button pressed");
            player.waitUntil("the lamp out", [&] { return player.see({"p104_ButtBLight", lit}).pose < 0.5f; });
        }
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p132, Box::p132_PlayerLocList, Box::p132_Player);
    });
    player.openBox();
}
