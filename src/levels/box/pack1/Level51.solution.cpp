#include "playtest/Solution.h"

HX_SOLUTION(Level51) {
    player.puzzle(0, [&] { player.tapEach({"p1Button0", "p1Button1", "p1Button2", "p1Button3"}); });
    player.puzzle(1, [&] {
        player.slide("p2Lever0", 1);
        player.slide("p2Lever1", 1);
    });
    player.puzzle(2, [&] {
        player.swap("p3Tile0", "p3Tile4");
        player.swap("p3Tile1", "p3Tile3");
        player.swap("p3Tile3", "p3Tile4");
    });
    player.openBox();
}
