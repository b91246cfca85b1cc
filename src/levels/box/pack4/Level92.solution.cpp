#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LevelBase92Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase92Parts;

HX_SOLUTION(Level92) {
    player.puzzle(0, [&] {
        // The sign above the column lamps shows which must burn, and the rule under the tiles that a column lamp burns
        // while one tile with a lamp stands below it, or two. Tiles change places two by two.
        const float lampY = player.see(Box::p110LedList[0]).pixel.y;
        std::vector<hx::play::Drawn> marks;
        for (const auto& mark : player.drawn("p110Frame0", "lamp")) {
            if (mark.pixel.y > lampY) marks.push_back(mark);
        }
        std::ranges::sort(marks, [](const auto& a, const auto& b) { return a.pixel.x < b.pixel.x; });
        std::vector<std::string_view> lamps(Box::p110LedList.begin(), Box::p110LedList.end());
        std::ranges::sort(lamps, [&](auto a, auto b) { return player.see(a).pixel.x < player.see(b).pixel.x; });
        if (marks.size() != lamps.size()) player.fail("the sign does not show a lamp for every column");
        const auto columnOf = [&](std::string_view tile) {
            const float x = player.see(tile).pixel.x;
            const auto nearest =
                std::ranges::min_element(lamps, {}, [&](auto lamp) { return std::abs(player.see(lamp).pixel.x - x); });
            return static_cast<size_t>(nearest - lamps.begin());
        };
        const auto carriesLamp = [&](std::string_view tile) {
            const auto middle = player.see(tile).pixel;
            return std::ranges::any_of(Box::p110TileLightList,
                                       [&](auto light) { return hx::distance(player.see(light).pixel, middle) < 12; });
        };
        const auto wanted = [&](size_t column) { return marks[column].number() == 1; };
        for (int swaps = 0; swaps < 8; ++swaps) {
            std::vector<int> litIn(lamps.size(), 0);
            for (const auto tile : Box::p110TileList) litIn[columnOf(tile)] += carriesLamp(tile) ? 1 : 0;
            std::optional<size_t> dark, extra;
            for (size_t column = 0; column < lamps.size(); ++column) {
                if (wanted(column) && litIn[column] == 0) dark = column;
                if (!wanted(column) && litIn[column] > 0) extra = column;
            }
            if (!dark && !extra) break;
            if (!extra) {
                // A wanted column with a lamp to spare.
                for (size_t column = 0; column < lamps.size(); ++column) {
                    if (litIn[column] > 1) extra = column;
                }
            }
            if (!dark) {
                for (size_t column = 0; column < lamps.size(); ++column) {
                    if (wanted(column)) dark = column;
                }
            }
            const auto pick = [&](size_t column, bool lit) {
                for (const auto tile : Box::p110TileList) {
                    if (columnOf(tile) == column && carriesLamp(tile) == lit) return tile;
                }
                player.fail("no tile to move");
            };
            player.swap(pick(*extra, true), pick(*dark, false));
            if (swaps == 0) player.look("first swap");
        }
    });
    player.puzzle(1, [&] {
        // Each marked cell shows how the tile must lie when it lands there: its face, and which way up. The strip shows
        // how a roll turns it: across to its other face, down to its other face upside down, up not at all. A landing
        // bars the cell, and the next tile comes out of the hatch as it first lay.
        const std::array<Roll, 4> rolls{{{'L', 2}, {'R', 2}, {'U', 0}, {'D', 1}}};
        player.landRollingTiles("p144Frame", Box::p144TileList, Box::p144Spawner, rolls);
    });
    player.puzzle(2, [&] {
        // While the wheel runs fast by itself the cylinder slows, and once it has slowed the cylinder runs up again.
        // Each spin sets off with the star at the same place, and shows how far past the pointers the star comes to
        // rest; the next spin sets off that much earlier.
        const auto place = [&] { return player.see("p114_Cylinder").pose; };
        const auto fromMark = [](float pose) { return std::remainder(pose, 1.0f); };
        float setOff = 0.35f;
        for (int spin = 0; spin < 10; ++spin) {
            float last = place();
            int runningFor = 0;
            player.waitUntil("the cylinder to run at full speed", [&] {
                const float now = place();
                runningFor = std::abs(fromMark(now - std::exchange(last, now))) > 1.9f / 60 ? runningFor + 1 : 0;
                return runningFor > 10;
            });
            player.waitUntil("the star to come round", [&] {
                const float ahead = fromMark(place() - setOff);
                return ahead >= 0 && ahead < 0.05f;
            });
            player.flick("p114_Valve1", 3);
            int stillFor = 0;
            player.waitUntil("the cylinder to stop", [&] {
                const float now = place();
                stillFor = now == std::exchange(last, now) ? stillFor + 1 : 0;
                return stillFor > 5;
            });
            const float rest = place();
            if (spin == 0) player.look("first stop");
            player.wait(3);
            if (place() == rest) return;
            setOff -= fromMark(rest);
        }
        player.fail("the cylinder does not stop on its star");
    });
    player.openBox();
}
