#include <algorithm>
#include <cmath>
#include <vector>

#include "playtest/Solution.h"

HX_SOLUTION(Level66) {
    player.puzzle(0, [&] {
        // Written out.
        for (const float door : {1, 4, 7}) {
            player.slide("p19Lever0", door / 7);
            player.look("ghost");
            player.tap("p19Button0");
        }
    });
    player.puzzle(1, [&] {
        // The card above each wheel shows as many pips as the wheel's number, of nine.
        const std::vector<Drawn> cards = player.drawn("p29TileHint", "pips");
        for (int n = 0; n < 2; ++n) {
            const Part wheel("p29CardWheel", n);
            const float x = player.see(wheel).pixel.x;
            const Drawn& card =
                *std::ranges::min_element(cards, {}, [&](const Drawn& pips) { return std::abs(pips.pixel.x - x); });
            player.roll(wheel, card.number() / 9);
        }
    });
    player.puzzle(2, [&] {
        // Written out.
        player.tap("p26Button");
        for (int beat = 0; beat < 9; ++beat) {
            player.look("beat");
            player.wait(0.5f);
        }
        player.swap("p26Tile1", "p26Tile3");
        player.swap("p26Tile2", "p26Tile6");
        player.swap("p26Tile3", "p26Tile7");
        player.swap("p26Tile4", "p26Tile8");
        player.swap("p26Tile6", "p26Tile8");
    });
    player.openBox();
}
