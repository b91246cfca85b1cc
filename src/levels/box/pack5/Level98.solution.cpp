#include "LevelBase98Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase98Parts;

HX_COURSE(Level98, .button = "p133_Button0", .tracker = "p133_Tracker", .rests = {0.4f, 0.8f})

HX_SOLUTION(Level98) {
    player.puzzle(0, [&] { player.runCourse("Level98"); });
    player.puzzle(1, [&] {
        // Each row of the sign is a triple: its five dots stand for the five buttons below, from left to right, and
        // the red ones are to be pressed. The rows are pressed from the top, three buttons at a time.
        player.pressRowsOfSign(Box::p131ButtonList, "p131Frame6", "first triangles");
    });
    player.puzzle(2, [&] { player.findTurnOrder(Box::p105TileList, Box::p105TileSList, Box::p105TileXList); });
    player.openBox();
}
