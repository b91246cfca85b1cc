#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "LevelBase114Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase114Parts;
using hx::play::Drawn;

namespace {

/// Row by row from the top left, as they stand on the screen.
template <class Thing, class Where>
void sortAsRead(std::vector<Thing>& things, Where where) {
    std::ranges::sort(things, [&](const Thing& a, const Thing& b) {
        const hx::play::Vec2 pa = where(a), pb = where(b);
        if (std::abs(pa.y - pb.y) > 8) return pa.y > pb.y;
        return pa.x < pb.x;
    });
}

struct Hop {
    int way;  // 0 left, 1 up, 2 right, 3 down
    int length;
};

/// The fewest hops from cell 0 after which every cap shows its goal. A cap starts with three bulbs and keeps three
/// less the length of the last hop that landed on it; a hop onto a red cell is sent back and changes nothing.
std::vector<Hop> findHops(const std::vector<int>& goal, const std::vector<bool>& red) {
    std::vector<int> open;  // the cells that hops can change, and their bit pairs in a state
    for (int cell = 0; cell < 16; ++cell) {
        if (!red[cell]) open.push_back(cell);
    }
    const auto bitsOf = [&](int cell) { return static_cast<int>(std::ranges::find(open, cell) - open.begin()) * 2; };
    int start = 0, wanted = 0;
    for (const int cell : open) {
        start |= 3 << bitsOf(cell);
        wanted |= goal[cell] << bitsOf(cell);
    }
    const int levels = 1 << (2 * open.size());
    std::vector<int> before(16 * levels, -1);
    std::vector<Hop> how(16 * levels);
    std::queue<int> queue;
    before[start * 16] = start * 16;
    queue.push(start * 16);
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop();
        const int cell = state % 16, caps = state / 16;
        if (caps == wanted) {
            std::vector<Hop> hops;
            for (int at = state; at != start * 16; at = before[at]) hops.push_back(how[at]);
            std::ranges::reverse(hops);
            return hops;
        }
        for (int way = 0; way < 4; ++way) {
            for (int length = 1; length <= 3; ++length) {
                int row = cell / 4, column = cell % 4;
                (way % 2 ? row : column) += (way < 2 ? -length : length);
                if (row < 0 || row > 3 || column < 0 || column > 3) continue;
                const int to = row * 4 + column;
                if (red[to]) continue;
                const int bits = bitsOf(to);
                const int next = ((caps & ~(3 << bits)) | ((3 - length) << bits)) * 16 + to;
                if (before[next] >= 0) continue;
                before[next] = state;
                how[next] = {way, length};
                queue.push(next);
            }
        }
    }
    return {};
}

}  // namespace

HX_SOLUTION(Level114) {
    player.puzzle(0, [&] {
        // The labels over the columns name the suit of each column's fronts, and the labels beside the rows, which
        // show once the lever has turned the tiles over, the pips of each row's backs. The two starred tiles take the
        // two places that no other tile claims, either way round.
        std::map<std::string, float> columnX, rowY;
        for (const auto hint : Box::p178_HintList) {
            for (const Drawn& mark : player.drawn(hint)) {
                if (mark.kind == "symbol") columnX[mark.value] = mark.pixel.x;
            }
        }
        std::vector<std::string> fronts, backs;
        for (const auto sign : Box::p178_SymbolAList) fronts.push_back(player.drawn(sign).at(0).value);
        player.slide("p178_Lever0", 1);
        player.waitUntil("the backs", [&] { return player.see("p178_Tile00").pose > 0.99f; });
        player.look("the backs");
        for (const auto hint : Box::p178_HintList) {
            for (const Drawn& mark : player.drawn(hint)) {
                if (mark.kind == "pips") rowY[mark.value] = mark.pixel.y;
            }
        }
        for (const auto sign : Box::p178_SymbolBList) backs.push_back(player.drawn(sign).at(0).value);
        if (columnX.size() != 4 || rowY.size() != 4) player.fail("the labels of the columns and rows");

        std::vector<hx::Vec2> places;
        for (const auto& [pips, y] : rowY) {
            for (const auto& [suit, x] : columnX) places.push_back({x, y});
        }
        const auto tiles = Box::p178_TileList;
        const auto placeOf = [&](hx::Vec2 pixel) {
            return std::ranges::min_element(places, {}, [&](hx::Vec2 place) { return distance(place, pixel); }) -
                   places.begin();
        };
        std::vector<hx::Vec2> homes(tiles.size());
        std::vector<bool> claimed(places.size(), false);
        std::vector<size_t> stars;
        for (size_t k = 0; k < tiles.size(); ++k) {
            if (!columnX.contains(fronts[k])) {
                stars.push_back(k);
                continue;
            }
            homes[k] = {columnX.at(fronts[k]), rowY.at(backs[k])};
            claimed[placeOf(homes[k])] = true;
        }
        for (size_t place = 0, star = 0; place < places.size() && star < stars.size(); ++place) {
            if (!claimed[place]) homes[stars[star++]] = places[place];
        }
        for (size_t k = 0; k < tiles.size(); ++k) {
            const auto there =
                std::ranges::min(tiles, {}, [&](auto tile) { return distance(player.see(tile).pixel, homes[k]); });
            if (there != tiles[k]) player.swap(tiles[k], there);
        }
    });
    player.puzzle(1, [&] {
        // The goal shows, cell by cell, how many bulbs each cap must keep; red cells take no landing. A held button
        // lights one lamp more with each second, and let go the walker hops that many cells and the cap it lands on
        // keeps three bulbs less that many.
        std::vector<Drawn> goal = player.drawn("p179", "goal");
        std::vector<Drawn> reds = player.drawn("p179", "red");
        sortAsRead(goal, [](const Drawn& d) { return d.pixel; });
        sortAsRead(reds, [](const Drawn& d) { return d.pixel; });
        if (goal.size() != 16 || reds.size() != 16) player.fail("the goal does not show sixteen cells");
        std::vector<int> bulbs;
        std::vector<bool> red;
        for (size_t cell = 0; cell < 16; ++cell) {
            bulbs.push_back(static_cast<int>(goal[cell].number()));
            red.push_back(reds[cell].number() > 0);
        }
        const std::vector<Hop> hops = findHops(bulbs, red);
        if (hops.empty()) player.fail("no hops reach the goal");
        // The buttons stand as a cross, each on the side of its way.
        std::array<std::string_view, 4> buttons{};
        hx::Vec2 middle{0};
        for (const auto button : Box::p179_ButtonList) middle += player.see(button).pixel / 4.0f;
        for (const auto button : Box::p179_ButtonList) {
            const hx::Vec2 off = player.see(button).pixel - middle;
            const int way = std::abs(off.x) > std::abs(off.y) ? (off.x < 0 ? 0 : 2) : (off.y > 0 ? 1 : 3);
            buttons[way] = button;
        }
        for (size_t k = 0; k < hops.size(); ++k) {
            player.hold(buttons[hops[k].way], hops[k].length - 0.5f);
            player.wait(0.8f);
            if (k == 4) player.look("five hops");
        }
    });
    player.puzzle(2, [&] {
        // Let go, the flash lever springs back and the lamps show the pattern due: a lever up for each lit lamp.
        // Each pattern set brings the next.
        const auto leds = Box::p89_LedList;
        const std::array<std::string_view, 3> levers{"p89_Lever1", "p89_Lever2", "p89_Lever3"};
        for (int step = 0; step < 4; ++step) {
            player.slide("p89_Lever0", 1);
            std::array<bool, 3> lit{};
            player.waitUntil("the pattern", [&] {
                bool any = false;
                for (size_t k = 0; k < leds.size(); ++k) {
                    lit[k] = lit[k] || player.see(leds[k]).pose > 0.5f;
                    any = any || lit[k];
                }
                return any && player.see("p89_Lever0").pose < 0.05f;
            });
            if (step == 0) player.look("a pattern");
            for (size_t k = 0; k < levers.size(); ++k) {
                const float want = lit[k] ? 1.0f : 0.0f;
                if (std::abs(player.see(levers[k]).pose - want) > 0.5f) player.slide(levers[k], want);
            }
            player.wait(1);
        }
    });
    player.openBox();
}
