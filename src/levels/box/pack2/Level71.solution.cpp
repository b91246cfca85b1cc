#include "playtest/Solution.h"

HX_SOLUTION(Level71) {
    player.puzzle(0, [&] {
        player.tap("p71_Button0");
        player.wait(0.5f);
        player.look("armed");
        int plate = 0;
        for (const int slot : {1, 0, 3, 2}) player.dragThrough({"p71_BigPlate", plate++}, {{"p71_PlateLoc", slot}});
    });
    player.puzzle(1, [&] {
        for (int phase = 1; phase <= 4; ++phase) {
            player.tap("p61Button0");
            player.wait(0.5f);
            player.look("bulb");
        }
        player.tapEach("p61Button", {2, 1, 3});
    });
    player.puzzle(2, [&] { player.tapEach("p96Tile", {1, 4, 2, 5, 8, 7, 6, 3}); });
    player.openBox();
}
