#include "playtest/Solution.h"

HX_SOLUTION(Level61) {
    player.puzzle(0, [&] {
        // Back to just before each pair of suns, and forward over it.
        for (const float lampsBack : {2.5f, 5.0f, 5.0f, 5.0f}) {
            player.turnBy("p65_Valve", -lampsBack / 12);
            player.turnBy("p65_Valve", 2.0f / 12);
        }
    });
    player.puzzle(1, [&] {
        player.tapEach({"p101Tile04", "p101Tile00", "p101Tile09", "p101Tile10", "p101Tile11", "p101Tile07"});
    });
    player.puzzle(2, [&] { player.swipe("RLDR"); });
    player.openBox();
}
