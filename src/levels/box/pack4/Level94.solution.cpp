#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <string_view>
#include <vector>

#include "LevelBase94Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase94Parts;

namespace {

/// Of a point on the screen about a centre: its share of a turn, clockwise from the top.
float turnOf(hx::play::Vec2 point, hx::play::Vec2 centre) {
    const float angle = std::atan2(point.x - centre.x, point.y - centre.y) / (2 * std::numbers::pi_v<float>);
    return angle < 0 ? angle + 1 : angle;
}

/// How far apart two shares of a turn are, the short way round.
float apart(float a, float b) {
    const float d = std::abs(a - b);
    return std::min(d, 1 - d);
}

}  // namespace

HX_SOLUTION(Level94) {
    player.puzzle(0, [&] {
        // A column's lamp burns while exactly one tile with a lamp stands in it: one lights it, two or none do not. The
        // lamps must read as the sign above them.
        const size_t columns = Box::p116LedList.size(), tiles = Box::p116TileList.size();
        std::vector<float> lampX;
        for (const auto lamp : Box::p116LedList) lampX.push_back(player.see(lamp).pixel.x);
        const float lampY = player.see(Box::p116LedList[0]).pixel.y;
        const auto columnOf = [&](Vec2 pixel) {
            size_t best = 0;
            for (size_t k = 1; k < columns; ++k) {
                if (std::abs(pixel.x - lampX[k]) < std::abs(pixel.x - lampX[best])) best = k;
            }
            return best;
        };
        std::vector<hx::play::Drawn> sign;
        for (const auto& mark : player.drawn("p116Frame0", "lamp")) {
            if (mark.pixel.y > lampY) sign.push_back(mark);
        }
        if (sign.size() != columns) player.fail("the sign does not show a lamp for every column");
        std::vector<bool> wanted(columns);
        for (const auto& mark : sign) wanted[columnOf(mark.pixel)] = mark.number() > 0.5f;

        // A place is a column and a row; the tiles that bear a lamp are seen by it.
        const float midY = [&] {
            float low = 1e9f, high = -1e9f;
            for (const auto tile : Box::p116TileList) {
                low = std::min(low, player.see(tile).pixel.y);
                high = std::max(high, player.see(tile).pixel.y);
            }
            return (low + high) / 2;
        }();
        const auto placeOf = [&](std::string_view tile) {
            const Vec2 pixel = player.see(tile).pixel;
            return columnOf(pixel) + (pixel.y > midY ? 0 : columns);
        };
        std::vector<std::string_view> at(tiles);
        std::vector<bool> bearsLamp(tiles);
        for (const auto tile : Box::p116TileList) {
            const size_t place = placeOf(tile);
            at[place] = tile;
            for (const auto light : Box::p116TileLightList) {
                const auto seen = player.see(light);
                if (seen.shown && placeOf(light) == place) bearsLamp[place] = true;
            }
        }
        const auto reads = [&](const std::vector<bool>& lit) {
            for (size_t k = 0; k < columns; ++k) {
                if ((lit[k] != lit[k + columns]) != wanted[k]) return false;
            }
            return true;
        };
        // The fewest swaps that make the lamps read right.
        std::map<std::vector<bool>, std::vector<std::array<size_t, 2>>> ways{{bearsLamp, {}}};
        std::deque<std::vector<bool>> queue{bearsLamp};
        std::vector<std::array<size_t, 2>> plan;
        bool found = reads(bearsLamp);
        while (!found && !queue.empty()) {
            const auto lit = queue.front();
            queue.pop_front();
            for (size_t a = 0; a < tiles && !found; ++a) {
                for (size_t b = a + 1; b < tiles && !found; ++b) {
                    if (lit[a] == lit[b]) continue;
                    auto next = lit;
                    next.swap(next[a], next[b]);
                    if (ways.contains(next)) continue;
                    ways[next] = ways[lit];
                    ways[next].push_back({a, b});
                    if (reads(next)) {
                        plan = ways[next];
                        found = true;
                    }
                    queue.push_back(next);
                }
            }
        }
        if (!found) player.fail("no swaps make the lamps read as the sign");
        bool first = true;
        for (const auto& [a, b] : plan) {
            player.tap(at[a]);
            if (first) player.look("tile picked");
            first = false;
            player.tap(at[b]);
            player.wait(0.5f);
            std::swap(at[a], at[b]);
        }
        player.waitUntil("the lamps to read as the sign", [&] {
            for (size_t k = 0; k < columns; ++k) {
                if ((player.see(Box::p116LedList[k]).pose > 0.5f) != wanted[k]) return false;
            }
            return true;
        });
    });
    player.puzzle(1, [&] {
        // The order is found by trying: a button that is due keeps its turner turned and its green lamp, one that is
        // not shows its yellow lamp and turns back. A miss costs nothing, but a button taken before must not be
        // pressed again.
        const size_t buttons = Box::p119ButtonList.size();
        const auto taken = [&](size_t k) {
            return player.see(Box::p119LedGreenList[k]).shown && !player.see(Box::p119LedYellowList[k]).shown;
        };
        bool first = true;
        for (size_t step = 0; step < buttons; ++step) {
            bool found = false;
            for (size_t k = 0; k < buttons && !found; ++k) {
                if (taken(k)) continue;
                player.tap(Box::p119ButtonList[k]);
                player.waitUntilStill(Box::p119RotatorList[k]);
                found = taken(k);
                if (first) player.look(found ? "first try kept" : "first try turned back");
                first = false;
            }
            if (!found) player.fail("no button was taken");
        }
    });
    player.puzzle(2, [&] {
        // Holding a green button turns the dial above it; let go, the dial settles on its nearest stop. Both pointers
        // must rest on their stars, and then the red button lets the shard go.
        const auto targets = player.drawn("p120Frame0", "target");
        for (size_t m = 0; m < Box::p120RotatorList.size(); ++m) {
            const auto dial = Box::p120RotatorList[m];
            const Vec2 centre = player.see(dial).pixel;
            const auto star = std::ranges::min_element(targets, [&](const auto& a, const auto& b) {
                return hx::length(a.pixel - centre) < hx::length(b.pixel - centre);
            });
            if (star == targets.end()) player.fail("a dial has no star");
            const float target = turnOf(star->pixel, centre);
            player.holdUntil(Box::p120ButtonList[m], [&] { return apart(player.see(dial).pose, target) < 0.03f; });
            player.waitUntilStill(dial);
            if (apart(player.see(dial).pose, target) > 0.01f) player.fail("a dial did not settle on its star");
            player.look(m == 0 ? "first dial on its star" : "both dials on their stars");
        }
        player.tap(Box::p120ButtonList[2]);
        player.waitUntil("the red button to stay in", [&] { return player.see(Box::p120ButtonList[2]).pose > 0.5f; });
    });
    player.openBox();
}
