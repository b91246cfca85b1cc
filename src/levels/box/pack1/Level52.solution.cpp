#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "LevelBase52Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase52Parts;

HX_SOLUTION(Level52) {
    player.puzzle(0, [&] {
        // The tower is climbed from the foot: the numerals beside it number the buttons, from the bell down. Each
        // button's number is drawn on both sides of it, and the two must agree.
        std::map<std::string_view, int> numberOf;
        for (const Drawn& numeral : player.drawn("p4ButtBaseFront1", "symbol")) {
            if (numeral.on != "p4ButtBaseFront1") continue;
            const std::string_view button = *std::ranges::min_element(
                Box::p4ButtonFrontList, {},
                [&](std::string_view each) { return std::abs(player.see(each).pixel.y - numeral.pixel.y); });
            const int number = static_cast<int>(numeral.number());
            const auto [known, isNew] = numberOf.emplace(button, number);
            if (!isNew && known->second != number) player.fail("a button's two numerals disagree");
        }
        if (numberOf.empty()) player.fail("the tower shows no numerals");
        std::map<int, std::string_view> byNumber;
        for (const auto& [button, number] : numberOf) {
            if (!byNumber.emplace(number, button).second) player.fail("two buttons carry one numeral");
        }
        for (const auto& [number, button] : byNumber) player.tap(button);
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
