#include "LevelBase52Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase52Parts;

HX_SOLUTION(Level52) {
    player.puzzle(0, [&] {
        // Written out.
        player.tapEach("p4ButtonFront", {2, 1, 0});
    });
    player.puzzle(1, [&] {
        // The sign over each lever shows as many balloons as the number of its stop, of four.
        for (int n = 0; n < 4; ++n) {
            const auto balloons = player.drawn({"p5LeverFrame", n}, "balloon").size();
            player.slide({"p5Lever", n}, static_cast<float>(balloons) / 4);
        }
    });
    player.puzzle(2, [&] { player.assemble(Box::p6TileList); });
    player.openBox();
}
