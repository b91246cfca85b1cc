#include "playtest/Solution.h"

HX_SOLUTION(Level62) {
    player.puzzle(0, [&] {
        // Written out.
        // In each row one tile steps aside, into an empty place, while its neighbour moves over.
        player.tap("p50Tile4");
        player.look("picked");
        player.tap("p50Tile1");
        player.wait(0.4f);
        for (const int tile : {5, 4}) player.swap({"p50Tile", tile}, "p50Tile1");
        for (const int tile : {2, 3, 2}) player.swap({"p50Tile", tile}, "p50Tile0");
    });
    player.puzzle(1, [&] {
        // Written out.
        for (const float stop : {3, 4, 0, 2, 4, 3, 2, 1, 0}) player.slide("p56Lever", stop / 4);
    });
    player.puzzle(2, [&] {
        // Written out.
        player.tapEach({"p107Tile00", "p107Tile04", "p107Tile01", "p107Tile05", "p107Tile09", "p107Tile10",
                        "p107Tile14", "p107Tile03", "p107Tile07"});
    });
    player.openBox();
}
