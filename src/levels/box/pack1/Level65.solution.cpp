#include "playtest/Solution.h"

HX_SOLUTION(Level65) {
    player.puzzle(0, [&] {
        // Written out.
        for (const int lit : {1, 4, 3, 0}) {
            player.look("phase");
            for (int step = 1; step < 6; ++step) player.tap({"p22RndButton", (lit + step) % 6});
        }
    });
    player.puzzle(1, [&] {
        // Written out.
        for (const float stop : {1, 3, 7}) {
            player.slide("p31Lever0", stop / 7);
            player.wait(0.4f);
        }
    });
    player.puzzle(2, [&] {
        // Written out.
        player.tapEach("p153Button", {3, 0, 2, 1, 4, 2, 3, 4});
    });
    player.openBox();
}
