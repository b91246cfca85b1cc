#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "playtest/Solution.h"

// A tile that rolls over a board, to land on each marked cell as the mark shows.

namespace hx::play {

void Player::landRollingTiles(Part frame, std::span<const std::string_view> tiles, Part spawner,
                              std::span<const Roll> rolls) {
    std::vector<Vec2> cells;
    for (const std::string_view tile : tiles) cells.push_back(see(tile).pixel);
    const float spacing = distance(cells[0], cells[1]);
    const auto cellAt = [&](Vec2 pixel) {
        const auto nearest = std::ranges::min_element(cells, {}, [&](Vec2 cell) { return distance(cell, pixel); });
        return distance(*nearest, pixel) < spacing * 0.3f ? static_cast<int>(nearest - cells.begin()) : -1;
    };
    // A mark's face counts 2 for the other face and 1 for upside down.
    std::vector<int> wanted(cells.size(), -1);
    for (const Drawn& face : drawn(frame, "face")) {
        if (const int cell = cellAt(face.pixel); cell >= 0) wanted[cell] = static_cast<int>(face.number());
    }
    const Vec2 hatch = see(spawner).pixel;
    const auto entry = static_cast<int>(
        std::ranges::min_element(cells, {}, [&](Vec2 cell) { return distance(cell, hatch); }) - cells.begin());
    const std::map<char, Vec2> steps{{'L', {-1, 0}}, {'R', {1, 0}}, {'U', {0, 1}}, {'D', {0, -1}}};
    const auto landings = rollLandings(
        wanted, entry, rolls, [&](int cell, char swipe) { return cellAt(cells[cell] + steps.at(swipe) * spacing); });
    if (!landings) fail("no order of rolls lands the tile on every mark");
    // Landing by landing: a landing ends where the next tile comes out. A swipe that the tile did not follow, while
    // something kept the player away, is swiped again.
    const auto rollerAt = [&] { return cellAt(see(tiles[0]).pixel); };
    for (const std::string& landing : *landings) {
        for (const char way : landing) {
            const int before = rollerAt();
            for (int tries = 0; tries < 3; ++tries) {
                swipe(std::string(1, way));
                waitUntilStill(tiles[0]);
                if (rollerAt() != before) break;
            }
        }
        look(landing);
        wait(0.6f);
    }
}

}  // namespace hx::play
