#include "LevelBase54Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase54Parts;

HX_SOLUTION(Level54) {
    const auto shoot = [&](int tile, const char* button) {
        player.tap("p10Button0");
        player.waitUntilStill({"p10Tile", tile});
        player.look("target");
        player.tap(button);
    };
    player.puzzle(0, [&] {
        // Written out: the targets of the gallery are not yet read into the levers' stops.
        player.slide("p10Lever0", 0.5f);
        shoot(1, "p10Button2");
        player.slide("p10Lever0", 1);
        player.slide("p10Lever1", 0.5f);
        shoot(5, "p10Button1");
    });
    player.puzzle(1, [&] {
        // Written out: the fortune's faces and the wheels' numbers are not yet read.
        player.tapEach("p11Tile0_", {2, 3, 1, 2});
        player.tapEach("p11Tile1_", {3, 2, 0, 3});
        player.tapEach("p11Tile2_", {1, 3, 2, 1});
        player.look("cards");
        player.roll("p11CardWheel0", 2 / 5.f);
        player.roll("p11CardWheel1", 1 / 5.f);
        player.roll("p11CardWheel2", 4 / 5.f);
    });
    player.puzzle(2, [&] {
        // Turn the tiles two at a time and remember their faces; a pair stays up.
        player.matchPairs(Box::p36TileList);
    });
    player.openBox();
}
