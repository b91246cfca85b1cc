#include "playtest/Solution.h"

HX_SOLUTION(Level70) {
    player.puzzle(0, [&] {
        // Written out.
        player.swipe("R");
        player.look("step");
        player.swipe("DL");
    });
    player.puzzle(1, [&] {
        // Written out.
        for (const int tile : {1, 0, 2, 1, 0, 2}) {
            player.tap({"p9Tile", tile});
            player.wait(0.3f);
        }
    });
    player.puzzle(2, [&] {
        // Written out.
        player.tapEach("p66_Button", {1, 0, 1, 1, 0, 1, 1, 1});
    });
    player.openBox();
}
