#include "LevelBase78Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase78Parts;

HX_COURSE(Level78, .button = "p103Button0", .tracker = "p103Tracker", .rests = {0.335f, 0.665f})

HX_SOLUTION(Level78) {
    player.puzzle(0, [&] { player.runCourse("Level78"); });
    player.puzzle(1, [&] {
        // Each round lights the ring of its button; the lever moves on to the next.
        for (int round = 0; round < 5; ++round) {
            int lit = -1;
            player.waitUntil("a ring lit", [&] {
                for (int k = 0; k < 9; ++k) {
                    if (player.see({"p90_ButtBLight", k}).pose > 0.95f) lit = k;
                }
                return lit >= 0;
            });
            player.tap({"p90_Button", lit});
            if (round == 0) player.look("first round done");
            if (round < 4) player.slide("p90_Lever0", 1);
        }
    });
    // Down the left and back lights its lamps, then along the top, down the middle and back by the right.
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p129, Box::p129_PlayerLocList, Box::p129_Player);
    });
    player.openBox();
}
