#include "LevelBase69Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase69Parts;

HX_COURSE(Level69, .button = "p97Button0", .tracker = "p97Tracker", .rests = {0.335f, 0.665f})

HX_SOLUTION(Level69) {
    player.puzzle(0, [&] {
        for (int flicks = 0; flicks < 12 && player.see("p151_GaugeSlider").pose < 1; ++flicks) {
            player.flick("p151_Valve0", 3);
            player.wait(1.5f);
        }
    });
    player.puzzle(1, [&] { player.runCourse("Level69"); });
    player.puzzle(2, [&] {
        // Turn the tiles two at a time and remember their faces; a pair stays up.
        player.matchPairs(Box::p39TileList);
    });
    player.openBox();
}
