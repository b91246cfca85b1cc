#include <algorithm>
#include <string_view>
#include <vector>

#include "LevelBase95Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase95Parts;

HX_SOLUTION(Level95) {
    player.puzzle(0, [&] {
        // A red lever that is let go above the yellow one comes down to the yellow one's stop. So the yellow lever
        // goes to each star in turn, highest first, and the red lever of that star is pushed to the top and let go.
        std::vector<std::pair<float, size_t>> stars;
        for (size_t lever = 0; lever < Box::P87_MarkerList.size(); ++lever) {
            stars.emplace_back(player.drawn(Box::P87_MarkerList[lever], "mark").at(0).number(), lever);
        }
        std::ranges::sort(stars, std::greater{});
        for (const auto& [star, lever] : stars) {
            player.slide("p87_Lever3", star);
            player.waitUntilStill("p87_Lever3");
            player.slide(Box::p87_LeverList[lever], 1);
            player.waitUntilStill(Box::p87_LeverList[lever]);
            if (lever == stars.front().second) player.look("first lever");
        }
    });
    player.puzzle(1, [&] {
        // Each row of the sign is a triple: its five dots stand for the five buttons below, from left to right, and
        // the red ones are to be pressed. The rows are pressed from the top, three buttons at a time.
        player.pressRowsOfSign(Box::p122_RndButtonList, "p122Hint", "first triangle");
    });
    player.puzzle(2, [&] {
        // What the steered tile touches sticks to it; together they must cover the marked cells.
        player.gatherOverMarks("p34Frame", Box::p34TileList);
    });
    player.openBox();
}
