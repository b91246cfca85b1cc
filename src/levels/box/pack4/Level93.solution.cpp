#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "LevelBase93Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase93Parts;
using hx::play::Drawn;

namespace {

struct Grid {
    int columns;
    /// The pairs of cells that a wall parts.
    std::vector<std::array<int, 2>> walls;

    int cells() const { return columns * columns; }
    bool walled(int from, int to) const {
        return std::ranges::any_of(
            walls, [&](auto wall) { return (wall[0] == from && wall[1] == to) || (wall[0] == to && wall[1] == from); });
    }
    /// The cell that a swipe leads to, or -1.
    int next(int cell, char way) const {
        const int row = cell / columns, column = cell % columns;
        int to = -1;
        if (way == 'L' && column > 0) to = cell - 1;
        if (way == 'R' && column < columns - 1) to = cell + 1;
        if (way == 'U' && row > 0) to = cell - columns;
        if (way == 'D' && row < columns - 1) to = cell + columns;
        return to >= 0 && !walled(cell, to) ? to : -1;
    }
};

constexpr std::string_view ways = "LRUD";

std::vector<std::array<int, 2>> wallsOf(const std::vector<Drawn>& drawn) {
    std::vector<std::array<int, 2>> walls;
    for (const Drawn& wall : drawn) {
        const auto space = wall.value.find(' ');
        walls.push_back({std::stoi(wall.value.substr(0, space)), std::stoi(wall.value.substr(space + 1))});
    }
    return walls;
}

}  // namespace

HX_SOLUTION(Level93) {
    player.puzzle(0, [&] {
        // Every cell that the figure can reach has a lamp, to be stepped on once, from its cell in the middle of the
        // top row; walls close off the others.
        const Grid grid{5, wallsOf(player.drawn("p84", "wall"))};
        const int start = 2;
        std::vector<int> arrivals(grid.cells(), 0);
        std::vector<int> reached{start};
        for (size_t k = 0; k < reached.size(); ++k) {
            for (const char way : ways) {
                const int to = grid.next(reached[k], way);
                if (to >= 0 && to != start && !arrivals[to]) {
                    arrivals[to] = 1;
                    reached.push_back(to);
                }
            }
        }
        const auto swipes =
            walkArrivals(grid.columns, start, arrivals, [&](int from, int to) { return grid.walled(from, to); });
        if (!swipes) player.fail("no walk lights every lamp once");
        player.swipe(swipes->substr(0, 3));
        player.look("three lamps lit");
        player.swipe(swipes->substr(3));
    });
    player.puzzle(1, [&] {
        // Each turn of the cards lights one bulb; the sign on that face names the card.
        player.repeatBulbCode(Box::p67ButtonList, Box::p67ButtBLightList, Box::p67ButtBaseList,
                              Box::p67_TileList.size(), Box::p67_TileList[0]);
    });
    player.puzzle(2, [&] {
        // The numeral in each corner is the pips that its die must show; each arrival adds one, and the first place
        // shows one already.
        const std::vector<Drawn> numerals = player.drawn("p177", "symbol");
        std::vector<int> arrivals(9, 0);
        for (const Drawn& place : player.drawn("p177", "target")) {
            const auto numeral =
                std::ranges::min(numerals, {}, [&](const Drawn& each) { return distance(each.pixel, place.pixel); });
            const int index = static_cast<int>(place.number());
            arrivals[index] = static_cast<int>(numeral.number()) - (index == 0 ? 1 : 0);
        }
        const auto swipes = walkArrivals(3, 0, arrivals);
        if (!swipes) player.fail("no walk gives every die its pips");
        player.swipe(swipes->substr(0, 4));
        player.look("four arrivals");
        player.swipe(swipes->substr(4));
    });
    player.openBox();
}
