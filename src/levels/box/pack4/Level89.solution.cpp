#include <utility>

#include "LevelBase89Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase89Parts;

HX_SOLUTION(Level89) {
    player.puzzle(0, [&] {
        // Past the chasers to the star: each cell shows after which steps they stand on it.
        player.outrunChasers(Box::p136, Box::p136_PlayerLocList, Box::p136_Player, Box::p136_KillerList);
    });
    player.puzzle(1, [&] {
        // Wound all the way and let go, the valve lights one button at each of its stops; each is pressed while lit. A
        // round that something broke into is played again.
        const auto done = [&] { return player.see(Box::GemShard1).pose > 0; };
        bool first = true;
        for (int round = 0; round < 4 && !done(); ++round) {
            player.turnTo("p104Valve", 1);
            for (int step = 0; step < 9; ++step) {
                int lit = -1, looks = 0;
                player.waitUntil("a lamp lit", [&] {
                    for (int k = 0; k < 9; ++k) {
                        if (player.see({"p104_ButtBLight", k}).pose > 0.9f) lit = k;
                    }
                    return lit >= 0 || done() || ++looks > 300;
                });
                if (lit < 0) break;
                player.tapQuickly({"p104_Button", lit});
                if (std::exchange(first, false)) player.look("first lit button pressed");
                player.waitUntil("the lamp out", [&] { return player.see({"p104_ButtBLight", lit}).pose < 0.5f; });
            }
            player.waitUntil("the valve to run down", [&] { return done() || player.see("p104Valve").pose < 0.01f; });
            // The shard sets off a moment after the last press.
            int moments = 0;
            player.waitUntil("the shard to fly", [&] { return done() || ++moments > 90; });
        }
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p132, Box::p132_PlayerLocList, Box::p132_Player);
    });
    player.openBox();
}
