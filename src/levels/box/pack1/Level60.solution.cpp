#include "playtest/Solution.h"

HX_COURSE(Level60, .button = "p85_Button0", .tracker = "p85_Tracker", .speed = 0.3f, .rests = {0.352f, 0.672f})

HX_SOLUTION(Level60) {
    player.puzzle(0, [&] {
        // Written out.
        player.swap("p25Tile5", "p25Tile0");
        player.swap("p25Tile6", "p25Tile2");
        player.swap("p25Tile6", "p25Tile3");
        player.swap("p25Tile6", "p25Tile7");
        player.swap("p25Tile6", "p25Tile9");
    });
    player.puzzle(1, [&] { player.runCourse("Level60"); });
    player.puzzle(2, [&] {
        // Written out.
        const Part mask("p40MaskRotator");
        for (const int stop : {5, 1, 3, 7}) {
            player.holdUntil("p40PnHButton0", [&] { return player.see(mask).pose >= stop / 8.0f; });
            player.waitUntil("the mask to run back", [&] { return player.see(mask).pose == 0; });
        }
    });
    player.openBox();
}
