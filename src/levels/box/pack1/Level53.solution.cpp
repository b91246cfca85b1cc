#include "playtest/Solution.h"

HX_SOLUTION(Level53) {
    player.puzzle(0, [&] {
        // Written out.
        player.turnTo("p7Valve0", 3 / 8.f);
        player.look("pressure");
        player.turnTo("p7Valve1", 5 / 8.f);
        player.turnTo("p7Valve2", 4 / 8.f);
    });
    player.puzzle(1, [&] {
        // Written out.
        player.tapEach("p8Button", {0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3});
    });
    player.puzzle(2, [&] {
        // Written out.
        player.swipe("DU");
    });
    player.openBox();
}
