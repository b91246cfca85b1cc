#include <algorithm>
#include <array>
#include <cmath>

#include "LevelBase79Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase79Parts;

HX_SOLUTION(Level79) {
    player.puzzle(0, [&] {
        // The sign shows the street's houses from left to right; a tap adds a storey to the house that shows.
        const auto street = player.drawn("p109Frame", "storeys");
        const size_t columns = Box::p109ColList.size();
        const auto storeys = [&](size_t column) -> int {
            for (size_t tile = column; tile < Box::p109TileList.size(); tile += columns) {
                if (player.see(Box::p109TileList[tile]).shown) {
                    return static_cast<int>(player.drawn(Box::p109TileList[tile], "storeys").at(0).number());
                }
            }
            player.fail("a column shows no house");
        };
        const auto shownTile = [&](size_t column) {
            size_t tile = column;
            while (!player.see(Box::p109TileList[tile]).shown) tile += columns;
            return Box::p109TileList[tile];
        };
        bool first = true;
        for (size_t column = 0; column < columns; ++column) {
            const int wanted = static_cast<int>(street.at(column).number());
            for (int tap = 0; tap < 3 && storeys(column) != wanted; ++tap) {
                player.tap(shownTile(column));
                if (first) player.look("storey");
                first = false;
            }
        }
    });
    player.puzzle(1, [&] {
        // Each string lights one lamp more for every while the lever rests at its stop, and goes out after its last.
        // The badge under a string says how many must burn.
        std::array<int, Box::p44LedBaseList.size()> wanted{};
        std::array<std::vector<std::string_view>, Box::p44LedBaseList.size()> lamps;
        for (size_t string = 0; string < wanted.size(); ++string) {
            const auto base = Box::p44LedBaseList[string];
            wanted[string] = static_cast<int>(player.drawn(base, "symbol").at(0).number());
            for (const auto lamp : Box::p44LedList) {
                if (std::abs(player.see(lamp).pixel.x - player.see(base).pixel.x) < 8) lamps[string].push_back(lamp);
            }
        }
        const auto shows = [&](size_t string) {
            const auto lit =
                std::ranges::count_if(lamps[string], [&](auto lamp) { return player.see(lamp).pose > 0.5f; });
            return lit == wanted[string];
        };
        const auto allShow = [&] { return shows(0) && shows(1) && shows(2); };
        // A string that ran on while the player was kept away takes another round.
        for (int visit = 0; visit < 12 && !allShow(); ++visit) {
            const size_t string = visit % 3;
            if (shows(string)) continue;
            player.slide("p44Lever", static_cast<float>(string + 1) / 3);
            player.waitUntil("the string to light", [&] { return shows(string); });
            if (visit == 0) player.look("first string");
        }
    });
    player.puzzle(2, [&] {
        // The star is to be drawn in one stroke.
        player.strokeThrough(Box::p159ButtonList, Box::p159PathList);
    });
    player.openBox();
}
