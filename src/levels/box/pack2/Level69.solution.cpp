#include "playtest/Solution.h"

HX_COURSE(Level69, .button = "p97Button0", .tracker = "p97Tracker", .speed = 0.25f, .rests = {0.335f, 0.665f})

HX_SOLUTION(Level69) {
    player.puzzle(0, [&] {
        for (int flicks = 0; flicks < 12 && player.see("p151_GaugeSlider").pose < 1; ++flicks) {
            player.flick("p151_Valve0", 3);
            player.wait(1.5f);
        }
    });
    player.puzzle(1, [&] { player.runCourse("Level69"); });
    player.puzzle(2, [&] {
        // Written out.
        for (const auto& [first, second] :
             {std::pair{"00", "10"}, {"01", "03"}, {"02", "06"}, {"04", "05"}, {"07", "09"}, {"08", "11"}}) {
            const std::string tile = "p39Tile";
            player.tapEach({tile + first, tile + second});
            player.waitUntilStill(tile + second);
        }
    });
    player.openBox();
}
