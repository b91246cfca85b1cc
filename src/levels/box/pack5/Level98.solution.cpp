#include <algorithm>
#include <string_view>
#include <vector>

#include "LevelBase98Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase98Parts;

HX_COURSE(Level98, .button = "p133_Button0", .tracker = "p133_Tracker", .speed = 0.1f, .rests = {0.4f, 0.8f},
          .back = 0.03f)

HX_SOLUTION(Level98) {
    player.puzzle(0, [&] { player.runCourse("Level98"); });
    player.puzzle(1, [&] {
        // Each row of the sign is a triple: its five dots stand for the five buttons below, from left to right, and
        // the red ones are to be pressed. The rows are pressed from the top, three buttons at a time.
        std::vector<std::string_view> buttons(Box::p131ButtonList.begin(), Box::p131ButtonList.end());
        std::ranges::sort(buttons, {}, [&](std::string_view button) { return player.see(button).pixel.x; });
        const std::vector<Drawn> pressed = player.drawn("p131Frame6", "press"),
                                 skipped = player.drawn("p131Frame6", "skip");
        for (int row = 0; row < 4; ++row) {
            std::vector<std::pair<float, bool>> dots;
            for (const Drawn& dot : pressed) {
                if (static_cast<int>(dot.number()) == row) dots.emplace_back(dot.pixel.x, true);
            }
            for (const Drawn& dot : skipped) {
                if (static_cast<int>(dot.number()) == row) dots.emplace_back(dot.pixel.x, false);
            }
            if (dots.size() != buttons.size()) player.fail("a row of the sign does not have a dot for every button");
            std::ranges::sort(dots);
            for (size_t k = 0; k < dots.size(); ++k) {
                if (dots[k].second) player.tap(buttons[k]);
            }
            player.wait(0.5f);
            if (row == 0) player.look("first triangles");
        }
    });
    player.puzzle(2, [&] { player.findTurnOrder(Box::p105TileList, Box::p105TileSList, Box::p105TileXList); });
    player.openBox();
}
