#include "playtest/Solution.h"

HX_SOLUTION(Level52) {
    player.puzzle(0, [&] { player.tapEach("p4ButtonFront", {2, 1, 0}); });
    player.puzzle(1, [&] {
        player.slide("p5Lever0", 0.75f);
        player.slide("p5Lever1", 0.5f);
        player.slide("p5Lever2", 0.75f);
        player.slide("p5Lever3", 0.25f);
    });
    player.puzzle(2, [&] {
        player.swap("p6Tile0", "p6Tile4");
        player.swap("p6Tile1", "p6Tile6");
        player.swap("p6Tile2", "p6Tile7");
        player.swap("p6Tile3", "p6Tile4");
        player.swap("p6Tile4", "p6Tile5");
        player.swap("p6Tile5", "p6Tile8");
    });
    player.openBox();
}
