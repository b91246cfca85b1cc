#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LevelBase63Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase63Parts;

HX_SOLUTION(Level63) {
    player.puzzle(0, [&] {
        // Written out.
        player.tapEach("p52Button", {0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1, 1});
    });
    player.puzzle(1, [&] {
        // Written out.
        player.tap("p53Button9");
        for (int step = 0; step < 9; ++step) {
            player.look("show");
            player.wait(0.5f);
        }
        player.tapEach("p53Button", {0, 2, 6, 8, 1, 7, 3, 4, 5});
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
