#include "playtest/Solution.h"

HX_SOLUTION(Level55) {
    player.puzzle(0, [&] {
        // Written out.
        for (const int button : {1, 0, 0, 1, 0, 1, 1}) {
            player.waitUntilStill("p_121_Finish0");
            player.tap({"p121_Button", button});
        }
    });
    player.puzzle(1, [&] {
        // Written out.
        player.tapEach({"p14Button00", "p14Button10", "p14Button11", "p14Button13"});
    });
    player.puzzle(2, [&] {
        // Written out.
        player.tapEach("p63_Button", {1, 1, 0, 1});
    });
    player.openBox();
}
