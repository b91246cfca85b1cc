#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase97Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase97Parts;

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

}  // namespace

HX_SOLUTION(Level97) {
    player.puzzle(0, [&] {
        // The picture on the right is what the board must show. The sign under it: a held button lights three lamps
        // at once and one more with each second; let go, the cursor moves its way and the cell that it enters shows
        // the symbol of the lamps that burn.
        std::vector<Drawn> goal = player.drawn("p127Frame0", "goal");
        sortAsRead(goal, [](const Drawn& d) { return d.pixel; });
        const std::vector<Drawn> symbols = player.drawn("p127Frame0", "symbol");
        const auto symbolAt = [&](hx::play::Vec2 pixel) {
            const auto nearest = std::ranges::min_element(symbols, [&](const Drawn& a, const Drawn& b) {
                return distance(a.pixel, pixel) < distance(b.pixel, pixel);
            });
            return nearest->value;
        };
        std::vector<std::string> wanted;
        for (const Drawn& cell : goal) wanted.push_back(symbolAt(cell.pixel));
        if (wanted.size() != 4) player.fail("the picture does not show four cells");

        // The sign's rows, from the top: lamps, then the symbol that they stamp. The first row, by the hand, is the
        // press itself.
        std::vector<Drawn> lamps = player.drawn("p127Frame0", "lamp");
        sortAsRead(lamps, [](const Drawn& d) { return d.pixel; });
        std::vector<std::pair<float, int>> rows;  // height on the screen, and lamps lit
        for (const Drawn& lamp : lamps) {
            if (rows.empty() || std::abs(rows.back().first - lamp.pixel.y) > 6) rows.emplace_back(lamp.pixel.y, 0);
            rows.back().second += lamp.value == "1";
        }
        if (rows.size() < 2) player.fail("the sign shows no rows of lamps");
        std::map<std::string, int> seconds;
        for (size_t row = 1; row < rows.size(); ++row) {
            const Drawn* last = nullptr;
            for (const Drawn& symbol : symbols) {
                if (std::abs(symbol.pixel.y - rows[row].first) < 6 && (!last || symbol.pixel.x > last->pixel.x)) {
                    last = &symbol;
                }
            }
            if (last) seconds[last->value] = rows[row].second - rows[0].second;
        }
        // Out of the board's first cell, the cursor goes round: right, down, left and back up, each cell getting
        // its symbol as it is entered.
        std::vector<std::string_view> pad(Box::p127ButtonList.begin(), Box::p127ButtonList.end());
        const hx::play::Vec2 middle = player.see("p127Frame1").pixel;
        const auto buttonToward = [&](hx::play::Vec2 way) {
            return *std::ranges::max_element(pad, [&](std::string_view a, std::string_view b) {
                const auto along = [&](std::string_view button) {
                    const hx::play::Vec2 off = player.see(button).pixel - middle;
                    return off.x * way.x + off.y * way.y;
                };
                return along(a) < along(b);
            });
        };
        const std::vector<std::pair<hx::play::Vec2, int>> round{{{1, 0}, 1}, {{0, -1}, 3}, {{-1, 0}, 2}, {{0, 1}, 0}};
        bool first = true;
        for (const auto& [way, cell] : round) {
            if (!seconds.contains(wanted[cell])) player.fail("the sign does not show how to stamp " + wanted[cell]);
            player.hold(buttonToward(way), static_cast<float>(seconds[wanted[cell]]) + 0.5f);
            player.waitUntilStill("p127Tracker");
            if (first) player.look("first stamp");
            first = false;
        }
    });
    player.puzzle(1, [&] {
        // Tapped, a button under a lift picks it, and strokes of the lever raise that lift; it sinks again by itself.
        // The pawn steps only onto a lift level with it, or off one onto another while neither is all the way down
        // with the other all the way up.
        const auto pump = [&](std::string_view lift) {
            const hx::play::Vec2 top = player.see("p128Lever1").pixel;
            const hx::play::Vec2 foot = player.see("p128Frame2").pixel * 2.0f - top;
            player.grab("p128Lever1");
            for (int k = 0; k < 8 && player.see(lift).pose < 0.999f; ++k) {
                player.fingerGlide(foot + (foot - top) * 0.3f, 0.2f);
                player.fingerGlide(top - (foot - top) * 0.15f, 0.2f);
            }
            player.release();
            if (player.see(lift).pose < 0.999f) player.fail("the lever does not raise the lift all the way");
        };
        pump("p128Tile0");
        player.look("first lift up");
        player.dragThrough("p128Lever0", {"p128Tile0"});
        player.look("on the first lift");
        player.waitUntil("the first lift to sink", [&] { return player.see("p128Tile0").pose < 0.001f; });
        player.wait(0.3f);
        player.look("sunk with the pawn");
        player.dragThrough("p128Lever0", {"p128Tile1", "p128Tile2"});
        player.look("on the last lift");
        player.tap("p128Button2");
        pump("p128Tile2");
        player.look("last lift up");
        player.dragThrough("p128Lever0", {"p128LeverPos1"});
    });
    player.puzzle(2, [&] {
        // The left button picks the next chessman, which lights up; the right one turns it a quarter, clockwise. Each
        // arrow must point up, at its star.
        for (size_t dial = 0; dial < Box::p75_RotatorList.size(); ++dial) {
            for (int k = 0; k < 5 && player.see(Box::p75_DialList[dial]).pose < 0.9f; ++k) {
                player.tap("p75_Button0");
                player.wait(0.6f);
            }
            const int stop = static_cast<int>(std::lround(player.see(Box::p75_RotatorList[dial]).pose * 4)) % 4;
            for (int turn = stop; turn % 4 != 0; ++turn) {
                player.tap("p75_Button1");
                player.waitUntilStill(Box::p75_RotatorList[dial]);
            }
            if (dial == 0) player.look("first dial up");
        }
    });
    player.openBox();
}
