#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase60Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase60Parts;

HX_COURSE(Level60, .button = "p85_Button0", .tracker = "p85_Tracker", .rests = {0.352f, 0.672f})

HX_SOLUTION(Level60) {
    player.puzzle(0, [&] {
        // Written out: the pipe pieces are not yet read into a pipe that joins.
        player.swap("p25Tile5", "p25Tile0");
        player.swap("p25Tile6", "p25Tile2");
        player.swap("p25Tile6", "p25Tile3");
        player.swap("p25Tile6", "p25Tile7");
        player.swap("p25Tile6", "p25Tile9");
    });
    player.puzzle(1, [&] { player.runCourse("Level60"); });
    player.puzzle(2, [&] {
        // The plaque gives the fortunes in their order; the window of the mask shows one at a time. Wound once all the
        // way, the mask shows where each of them stands: over the turn in which it is in sight.
        const Part mask("p40MaskRotator");
        std::vector<Drawn> order = player.drawn("p40Hint", "symbol");
        std::erase_if(order, [](const Drawn& mark) { return mark.value.empty(); });
        std::ranges::sort(order, {}, [](const Drawn& mark) { return mark.pixel.x; });
        std::map<std::string, std::pair<float, float>> shown;  // the first and the last turn of the mask, by fortune
        player.holdUntil("p40PnHButton0", [&] {
            const float pose = player.see(mask).pose;
            for (const std::string_view text : Box::p40TextList) {
                for (const Drawn& fortune : player.drawn(text, "symbol")) {
                    const auto [seen, added] = shown.try_emplace(fortune.value, pose, pose);
                    seen->second.second = pose;
                }
            }
            return pose >= 0.89f;
        });
        player.waitUntil("the mask to run back", [&] { return player.see(mask).pose == 0; });
        player.look("fortunes");
        // The last fortune may have been cut short where the mask stops; the others show how long each is in sight.
        float width = 0;
        for (const auto& [fortune, turns] : shown) width = std::max(width, turns.second - turns.first);
        for (const Drawn& fortune : order) {
            if (!shown.contains(fortune.value)) player.fail(fmt::format("the window never shows {}", fortune.value));
            // Let go a third of the way before its middle, so that a slow hand still lets go over it.
            const float first = shown.at(fortune.value).first;
            player.holdUntil("p40PnHButton0", [&] { return player.see(mask).pose >= first + width / 6; });
            player.waitUntil("the mask to run back", [&] { return player.see(mask).pose == 0; });
        }
    });
    player.openBox();
}
