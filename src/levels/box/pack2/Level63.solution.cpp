#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase63Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase63Parts;

HX_SOLUTION(Level63) {
    player.puzzle(0, [&] {
        // The roll gives the notes from left to right; each button bears its note.
        std::vector<Drawn> roll;
        for (const Drawn& note : player.drawn("p52Frame", "symbol")) {
            if (note.on == "p52Frame") roll.push_back(note);
        }
        if (roll.empty()) player.fail("the roll shows no notes");
        std::ranges::sort(roll, {}, [](const Drawn& note) { return note.pixel.x; });
        for (const Drawn& note : roll) player.tap(player.bearerOf(Box::p52ButtonList, note.value));
    });
    player.puzzle(1, [&] {
        // The button runs the marquee's lights one by one, which are then tapped in the same order.
        player.tap("p53Button9");
        // The marquee's bulbs are those of the nine buttons of the grid; the last is the ring of the button below.
        const std::span marquee(Box::p53ButtBLightList.begin(), Box::p53ButtBLightList.size() - 1);
        std::vector<size_t> order;
        int lastLit = -1;
        float dark = 0;
        player.waitUntil("the marquee to run", [&] {
            const auto brightest =
                std::ranges::max_element(marquee, {}, [&](std::string_view bulb) { return player.see(bulb).pose; });
            const int lit = player.see(*brightest).pose > 0.5f ? static_cast<int>(brightest - marquee.begin()) : -1;
            if (lit >= 0 && lit != lastLit) {
                order.push_back(static_cast<size_t>(lit));
                player.look("show");
            }
            lastLit = lit;
            dark = lit < 0 && !order.empty() ? dark + 1.0f / 60 : 0;
            return dark > 1;
        });
        for (const size_t bulb : order) player.tap(Box::p53ButtonList.at(bulb));
    });
    player.puzzle(2, [&] {
        // Each row of the programme, from the top, says how high the horse below each mark must ride, as the marks
        // beside the horses show: low, halfway or high.
        const std::map<std::string, float> heights{{"▼", 0}, {"\uf068", 0.5f}, {"▲", 1}};
        std::vector<Drawn> marks = player.drawn("p41HintFrame0", "symbol");
        std::ranges::copy(player.drawn("p41Hint1", "symbol"), std::back_inserter(marks));
        std::ranges::sort(marks, [](const Drawn& a, const Drawn& b) { return a.pixel.y > b.pixel.y; });
        // The whole programme is read before a horse moves: once its last row is ridden the camera draws back.
        const size_t horses = Box::p41LeverList.size();
        std::vector<std::pair<std::string_view, float>> rides;
        for (auto row = marks.begin(); row + horses <= marks.end(); row += horses) {
            for (const std::string_view lever : Box::p41LeverList) {
                const float x = player.see(lever).pixel.x;
                const Drawn& mark = *std::min_element(row, row + horses, [&](const Drawn& a, const Drawn& b) {
                    return std::abs(a.pixel.x - x) < std::abs(b.pixel.x - x);
                });
                rides.emplace_back(lever, heights.at(mark.value));
            }
        }
        for (const auto& [lever, height] : rides)
            if (std::abs(player.see(lever).pose - height) > 0.02f) player.slide(lever, height);
    });
    player.openBox();
}
