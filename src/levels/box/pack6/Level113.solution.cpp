#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "LevelBase113Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase113Parts;

namespace {

using namespace hx::play;

/// Places on the screen, sorted row by row from the top left: rows are told apart where the height jumps by more than
/// half of `gap`.
template <class T>
std::vector<T> rowByRow(std::vector<T> items, const std::function<Vec2(const T&)>& at, float gap) {
    std::ranges::sort(items, [&](const T& a, const T& b) {
        const Vec2 pa = at(a), pb = at(b);
        if (std::abs(pa.y - pb.y) > gap / 2) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return items;
}

/// The lamp board: the lamp nearest to each green corner marks an end; a lit path runs up the column of the lower end
/// and along the row of the upper one. The climb lights one lamp of the chosen column at each beat from the bottom up,
/// passing over lit ones, and leaves lit the lamp where it is let go.
void joinCorners(Player& player) {
    std::vector<std::string_view> board(Box::p176LedList.begin(), Box::p176LedList.begin() + 25);
    const std::vector<std::string_view> selectors(Box::p176LedList.begin() + 25, Box::p176LedList.end());
    const float gap = std::abs(player.see(board[0]).pixel.x - player.see(board[1]).pixel.x);
    board = rowByRow<std::string_view>(board, [&](auto lamp) { return player.see(lamp).pixel; }, gap);
    const auto nearest = [&](std::string_view green) {
        const Vec2 at = player.see(green).pixel;
        return std::ranges::min(std::views::iota(0, 25), {}, [&](int k) {
            return hx::distance(player.see(board[k]).pixel, at);
        });
    };
    int upper = nearest("p176LedGreen1"), lower = nearest("p176LedGreen2");
    if (upper / 5 > lower / 5) std::swap(upper, lower);
    std::vector<int> path;
    for (int row = lower / 5; row >= upper / 5; --row) path.push_back(row * 5 + lower % 5);
    for (int column = lower % 5; column != upper % 5;) {
        column += upper % 5 > column ? 1 : -1;
        path.push_back(upper / 5 * 5 + column);
    }
    const auto selectorOver = [&](int column) {
        const float x = player.see(board[column]).pixel.x;
        return *std::ranges::min_element(selectors, {}, [&](auto lamp) { return std::abs(player.see(lamp).pixel.x - x); });
    };
    for (const int lamp : path) {
        const auto selector = selectorOver(lamp % 5);
        if (player.see(selector).pose < 0.5f) {
            player.holdUntil("p176Button1", [&] { return player.see(selector).pose > 0.5f; });
        }
        player.holdUntil("p176Button2", [&] { return player.see(board[lamp]).pose > 0.5f; });
        player.wait(0.2f);
        if (lamp == path[1]) player.look("climbing");
    }
}

/// The stamp grid: a walk of n moves stamps the legend's symbol of n pips on every cell of its way home, the middle
/// last, over what was there. Peeled from the last walk back: each walk's cells not stamped by a later one must show
/// its symbol in the goal.
void drawGoal(Player& player) {
    std::vector<Drawn> glyphs;
    for (const Drawn& mark : player.drawn("p149Frame", "symbol")) {
        if (mark.on == "p149Frame") glyphs.push_back(mark);
    }
    const float gap = glyphs.front().size;
    glyphs = rowByRow<Drawn>(glyphs, [](const Drawn& mark) { return mark.pixel; }, gap);
    // The goal's nine stand above the legend.
    const std::vector<Drawn> goalMarks(glyphs.begin(), glyphs.begin() + 9);
    std::map<std::string, int> layerOf;
    for (const Drawn& row : player.drawn("p149Frame", "moves")) {
        const auto symbol = std::ranges::min_element(glyphs.begin() + 9, glyphs.end(), {}, [&](const Drawn& mark) {
            return std::abs(mark.pixel.y - row.pixel.y);
        });
        layerOf[symbol->value] = static_cast<int>(row.number()) - 1;
    }
    std::vector<int> goal;
    for (const Drawn& mark : goalMarks) goal.push_back(layerOf.at(mark.value));

    struct Walk {
        std::string swipes;
        std::vector<int> cells;
    };
    std::vector<Walk> walks;
    const std::function<void(Walk)> extend = [&](Walk walk) {
        if (!walk.swipes.empty()) walks.push_back(walk);
        if (walk.swipes.size() == 4) return;
        const int at = walk.cells.back();
        for (const char swipe : std::string_view("LRUD")) {
            const int row = at / 3, column = at % 3;
            const int next = swipe == 'L'   ? (column > 0 ? at - 1 : -1)
                             : swipe == 'R' ? (column < 2 ? at + 1 : -1)
                             : swipe == 'U' ? (row > 0 ? at - 3 : -1)
                                            : (row < 2 ? at + 3 : -1);
            if (next < 0) continue;
            Walk longer = walk;
            longer.swipes += swipe;
            longer.cells.push_back(next);
            extend(longer);
        }
    };
    extend({"", {4}});
    std::vector<const Walk*> backwards;
    const std::function<bool(std::set<int>)> peel = [&](std::set<int> fixed) {
        if (fixed.size() == 9) return true;
        if (backwards.size() == 6) return false;
        for (const Walk& walk : walks) {
            const int layer = static_cast<int>(walk.swipes.size()) - 1;
            std::set<int> more = fixed;
            bool fits = true;
            for (const int cell : walk.cells) {
                if (fixed.contains(cell)) continue;
                fits = fits && goal[cell] == layer;
                more.insert(cell);
            }
            // The first peeled walk is the last one made: it must leave the middle as the goal wants.
            if (!fits || more.size() == fixed.size()) continue;
            backwards.push_back(&walk);
            if (peel(more)) return true;
            backwards.pop_back();
        }
        return false;
    };
    if (!peel({})) player.fail("no walks draw the goal");
    for (auto walk = backwards.rbegin(); walk != backwards.rend(); ++walk) {
        player.swipe((*walk)->swipes, 0.5f);
        if (walk == backwards.rbegin()) player.look("walked out");
        player.tap("p149Button0");
        player.waitUntil("the tile to walk home", [&] { return player.see("p149Tile4").shown; }, 20);
        player.waitUntilStill("p149Tile4");
        player.wait(0.3f);
    }
}

}  // namespace

HX_SOLUTION(Level113) {
    player.puzzle(1, [&] { joinCorners(player); });
    player.puzzle(2, [&] { drawGoal(player); });
    player.puzzle(0, [&] { player.fail("not yet"); });
    player.openBox();
}
