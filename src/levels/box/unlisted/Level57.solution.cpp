#include "playtest/Solution.h"

HX_SOLUTION(Level57) {
    player.puzzle(0, [&] {
        // Nothing tells which tiles carry a button on their backs, so they are turned over one after another until
        // both buttons have shown.
        player.zoomTo("ASide");
        int found = 0;
        for (int tile = 0; tile < 9 && found < 2; ++tile) {
            player.slide("Lever0", (tile % 3) / 2.0f);
            player.slide("Lever1", (tile / 3) / 2.0f);
            player.tap("Button0");
            player.waitUntilStill({"Tile", tile});
            player.look("turned");
            const std::vector<Drawn> signs = player.drawn({"Tile", tile}, "symbol");
            if (signs.empty()) continue;
            player.tap(signs.front().on);
            ++found;
        }
        if (found < 2) player.fail("no second button behind the tiles");
    });
    player.openBox();
}
