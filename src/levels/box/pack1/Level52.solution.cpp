#include <algorithm>
#include <cmath>
#include <vector>

#include "LevelBase52Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase52Parts;

HX_SOLUTION(Level52) {
    player.puzzle(0, [&] { player.tapEach("p4ButtonFront", {2, 1, 0}); });
    player.puzzle(1, [&] {
        // The sign over each lever shows as many balloons as the number of its stop, of four.
        for (int n = 0; n < 4; ++n) {
            const auto balloons = player.drawn({"p5LeverFrame", n}, "balloon").size();
            player.slide({"p5Lever", n}, static_cast<float>(balloons) / 4);
        }
    });
    player.puzzle(2, [&] {
        // The poster is whole when piece k of its picture lies in place k, row by row from the top left.
        std::vector<Vec2> places;
        for (const std::string_view tile : Box::p6TileList) places.push_back(player.see(tile).pixel);
        const auto columns = static_cast<std::ptrdiff_t>(std::round(std::sqrt(places.size())));
        std::ranges::sort(places, [](Vec2 a, Vec2 b) { return a.y > b.y; });
        for (auto row = places.begin(); row < places.end(); row += columns)
            std::sort(row, row + columns, [](Vec2 a, Vec2 b) { return a.x < b.x; });
        const auto tileAt = [&](Vec2 place) {
            return *std::ranges::min_element(
                Box::p6TileList, {}, [&](std::string_view tile) { return distance(player.see(tile).pixel, place); });
        };
        for (size_t piece = 0; piece < places.size(); ++piece) {
            const auto bearer = std::ranges::find_if(Box::p6TileList, [&](std::string_view tile) {
                return player.drawn(tile, "piece").at(0).number() == static_cast<float>(piece);
            });
            const std::string_view there = tileAt(places[piece]);
            if (*bearer == there) continue;
            player.swap(*bearer, there);
            player.waitUntilStill(there);
        }
    });
    player.openBox();
}
