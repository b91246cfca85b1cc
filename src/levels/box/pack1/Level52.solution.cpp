#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "LevelBase52Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase52Parts;

HX_SOLUTION(Level52) {
    player.puzzle(0, [&] {
        // The tower is climbed from the foot: the numerals beside it number the buttons, from the bell down.
        std::map<int, std::string_view> byNumeral;
        for (const Drawn& numeral : player.drawn("p4ButtBaseFront1", "symbol")) {
            if (numeral.on != "p4ButtBaseFront1") continue;
            byNumeral[static_cast<int>(numeral.number())] = *std::ranges::min_element(
                Box::p4ButtonFrontList, {},
                [&](std::string_view button) { return std::abs(player.see(button).pixel.y - numeral.pixel.y); });
        }
        if (byNumeral.empty()) player.fail("the tower shows no numerals");
        for (const auto& [numeral, button] : byNumeral) player.tap(button);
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
