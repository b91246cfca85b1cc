#include <algorithm>
#include <cmath>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/Solution.h"

// Mazes whose figure is walked by swipes, planned from the cells, walls and marks that the player sees.

namespace hx::play {
namespace {

constexpr std::string_view bulb = "\uf0eb";

/// The figure's places, row by row from the top of the screen, and left to right in a row; and how many make a row.
struct Cells {
    std::vector<Vec2> pixels;
    int columns = 0;
    /// From where the figure stands to the middle of its cell.
    Vec2 aside{0};

    float spacing() const { return distance(pixels.at(0), pixels.at(1)); }
    /// The cell nearest to the pixel, or -1 when it lies off the board.
    int at(Vec2 pixel) const {
        const auto nearest =
            std::ranges::min_element(pixels, {}, [&](Vec2 cell) { return distance(cell, pixel); }) - pixels.begin();
        return distance(pixels[nearest], pixel) < spacing() * 0.6f ? static_cast<int>(nearest) : -1;
    }
};

/// The figure stands beside the middle of its cell, where the star lies on the last: the places are moved over by
/// as much. A star that lies off the board, on a sign, is passed over.
Cells cellsOf(const Player& player, std::span<const std::string_view> places, const std::vector<Drawn>& stars) {
    Cells cells;
    for (const std::string_view place : places) cells.pixels.push_back(player.see(place).pixel);
    const auto offBoard = [&](const Drawn& star) {
        const Vec2 nearest =
            *std::ranges::min_element(cells.pixels, {}, [&](Vec2 cell) { return distance(cell, star.pixel); });
        return star.pixel - nearest;
    };
    if (stars.empty()) player.fail("the maze shows no star");
    cells.aside = offBoard(std::ranges::min(stars, {}, [&](const Drawn& star) { return length(offBoard(star)); }));
    for (Vec2& cell : cells.pixels) cell += cells.aside;
    std::ranges::sort(cells.pixels, [](Vec2 a, Vec2 b) { return std::abs(a.y - b.y) > 4 ? a.y > b.y : a.x < b.x; });
    cells.columns = static_cast<int>(
        std::ranges::count_if(cells.pixels, [&](Vec2 cell) { return std::abs(cell.y - cells.pixels.front().y) <= 4; }));
    return cells;
}

}  // namespace

void Player::lightEveryCap(Part maze, std::span<const std::string_view> places, Part figure) {
    const Cells cells = cellsOf(*this, places, drawn(maze, "star"));
    if (cells.pixels.size() < 2 || cells.pixels.size() % cells.columns != 0) fail("the maze's cells are not in sight");
    std::vector<std::pair<int, int>> walls;
    for (const Drawn& wall : drawn(maze, "wall")) {
        std::istringstream ends(wall.value);
        int one = 0, other = 0;
        if (!(ends >> one >> other)) fail("a wall that parts no two cells");
        walls.emplace_back(one, other);
    }
    // A lamp is stepped on once for each bulb that it shows, and the star is stepped on last.
    std::vector<int> arrivals(cells.pixels.size(), 0);
    for (const Drawn& mark : drawn(maze, "symbol")) {
        if (const int cell = cells.at(mark.pixel); mark.value == bulb && cell >= 0) ++arrivals[cell];
    }
    // The star on the board lies in the middle of its cell.
    const std::vector<Drawn> stars = drawn(maze, "star");
    const Drawn& star = std::ranges::min(stars, {}, [&](const Drawn& each) {
        return std::ranges::min(cells.pixels |
                                std::views::transform([&](Vec2 cell) { return distance(cell, each.pixel); }));
    });
    const int end = cells.at(star.pixel);
    if (end < 0) fail("no star lies on the maze");
    arrivals[end] = 1;
    const int start = cells.at(see(figure).pixel + cells.aside);
    if (start < 0) fail("the figure is not on the maze");
    const auto walled = [&](int from, int to) {
        return std::ranges::find(walls, std::pair{std::min(from, to), std::max(from, to)}) != walls.end() ||
               std::ranges::find(walls, std::pair{std::max(from, to), std::min(from, to)}) != walls.end();
    };
    const auto walk = walkArrivals(cells.columns, start, arrivals, walled, end);
    if (!walk) {
        std::string counts;
        for (const int each : arrivals) counts += std::to_string(each);
        fail(fmt::format("no walk over the lamps ends on the star: {} from {} to {}, {} walls", counts, start, end,
                         walls.size()));
    }
    const size_t first = std::min<size_t>(3, walk->size());
    swipe(walk->substr(0, first));
    look("first lamps");
    swipe(walk->substr(first));
}

}  // namespace hx::play
