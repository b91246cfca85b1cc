#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "playtest/Solution.h"

HX_SOLUTION(Level66) {
    player.puzzle(0, [&] {
        // Nothing tells which doors hide a ghost: the lever rests behind each door in turn, and wherever the lamp
        // lights the button clears it.
        const int doors = static_cast<int>(
            std::ranges::count(player.drawn("p19LeverFrame0", "symbol"), std::string("?"), &Drawn::value));
        player.clearLitStops("p19Lever0", doors, "p19Led0", "p19Button0");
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
        // Written out: the swaps that the light show asks for are not yet read from its beats.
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
