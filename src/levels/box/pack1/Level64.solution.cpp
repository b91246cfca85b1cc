#include "playtest/Solution.h"

HX_SOLUTION(Level64) {
    player.puzzle(0, [&] {
        // Written out.
        for (const int ball : {1, 4, 3, 0, 2, 5}) {
            player.look("ball");
            player.tap({"p16RndButton", ball});
        }
    });
    player.puzzle(1, [&] {
        // Written out.
        for (const float end : {1, 0, 1, 0, 1, 0, 1}) player.slide("p27Lever0", end);
    });
    player.puzzle(2, [&] {
        // Written out.
        player.tapEach("p93Tile", {1, 3, 2});
    });
    player.openBox();
}
