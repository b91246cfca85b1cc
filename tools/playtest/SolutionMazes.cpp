#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/Solution.h"

// Mazes whose figure is walked by swipes, planned from the cells, walls and marks that the player sees.

namespace hx::play {
namespace {

constexpr std::string_view bulb = "\uf0eb";
constexpr std::string_view skull = "☠";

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

/// The places of the figure lie alike in their cells, and the maze's middle is that of its cells: the places are moved
/// over by as much.
Cells cellsOf(const Player& player, std::span<const std::string_view> places, Part maze) {
    Cells cells;
    Vec2 sum{0};
    for (const std::string_view place : places) {
        cells.pixels.push_back(player.see(place).pixel);
        sum += cells.pixels.back();
    }
    if (cells.pixels.size() < 2) player.fail("the maze's cells are not in sight");
    cells.aside = player.see(maze).pixel - sum / static_cast<float>(cells.pixels.size());
    for (Vec2& cell : cells.pixels) cell += cells.aside;
    std::ranges::sort(cells.pixels, [](Vec2 a, Vec2 b) { return std::abs(a.y - b.y) > 4 ? a.y > b.y : a.x < b.x; });
    cells.columns = static_cast<int>(
        std::ranges::count_if(cells.pixels, [&](Vec2 cell) { return std::abs(cell.y - cells.pixels.front().y) <= 4; }));
    if (cells.pixels.size() % cells.columns != 0) player.fail("the maze's cells do not stand in rows");
    return cells;
}

/// The pairs of cells that a wall parts, by their numbers row by row.
struct Walls {
    std::vector<std::pair<int, int>> pairs;

    bool parts(int one, int other) const {
        return std::ranges::find(pairs, std::pair{std::min(one, other), std::max(one, other)}) != pairs.end();
    }
};

Walls wallsOf(const Player& player, Part maze) {
    Walls walls;
    for (const Drawn& wall : player.drawn(maze, "wall")) {
        std::istringstream ends(wall.value);
        int one = 0, other = 0;
        if (!(ends >> one >> other)) player.fail("a wall that parts no two cells");
        walls.pairs.emplace_back(std::min(one, other), std::max(one, other));
    }
    return walls;
}

/// The cell of the star that lies on the board; another may stand on a sign beside it.
int starOf(const Player& player, const Cells& cells, Part maze) {
    const std::vector<Drawn> stars = player.drawn(maze, "star");
    if (stars.empty()) player.fail("the maze shows no star");
    const auto offCentre = [&](const Drawn& star) {
        return std::ranges::min(cells.pixels |
                                std::views::transform([&](Vec2 cell) { return distance(cell, star.pixel); }));
    };
    const int cell = cells.at(std::ranges::min(stars, {}, offCentre).pixel);
    if (cell < 0) player.fail("no star lies on the maze");
    return cell;
}

/// The cell that a swipe leads to, or -1.
int nextCell(const Cells& cells, const Walls& walls, int cell, char way) {
    const int columns = cells.columns, rows = static_cast<int>(cells.pixels.size()) / columns;
    const int row = cell / columns, column = cell % columns;
    int to = -1;
    if (way == 'L' && column > 0) to = cell - 1;
    if (way == 'R' && column < columns - 1) to = cell + 1;
    if (way == 'U' && row > 0) to = cell - columns;
    if (way == 'D' && row < rows - 1) to = cell + columns;
    return to >= 0 && !walls.parts(cell, to) ? to : -1;
}

}  // namespace

void Player::lightEveryCap(Part maze, std::span<const std::string_view> places, Part figure) {
    const Cells cells = cellsOf(*this, places, maze);
    const Walls walls = wallsOf(*this, maze);
    // A lamp is stepped on once for each bulb that it shows, and the star is stepped on last.
    std::vector<int> arrivals(cells.pixels.size(), 0);
    for (const Drawn& mark : drawn(maze, "symbol")) {
        if (const int cell = cells.at(mark.pixel); mark.value == bulb && cell >= 0) ++arrivals[cell];
    }
    const int end = starOf(*this, cells, maze);
    arrivals[end] = 1;
    const int start = cells.at(see(figure).pixel + cells.aside);
    if (start < 0) fail("the figure is not on the maze");
    const auto walled = [&](int from, int to) { return walls.parts(from, to); };
    const auto walk = walkArrivals(cells.columns, start, arrivals, walled, end);
    if (!walk) fail("no walk over the lamps ends on the star");
    const size_t first = std::min<size_t>(3, walk->size());
    swipe(walk->substr(0, first));
    look("first lamps");
    swipe(walk->substr(first));
}

void Player::outrunChasers(Part maze, std::span<const std::string_view> places, Part figure,
                           std::span<const std::string_view> chasers) {
    const Cells cells = cellsOf(*this, places, maze);
    const Walls walls = wallsOf(*this, maze);
    // Each cell shows the steps after which a chaser stands on it.
    std::vector<std::vector<int>> steps(cells.pixels.size());
    int last = 0;
    for (const Drawn& mark : drawn(maze, "symbol")) {
        int step = 0;
        const char* end = mark.value.data() + mark.value.size();
        const auto [stop, error] = std::from_chars(mark.value.data(), end, step);
        const int cell = cells.at(mark.pixel);
        if (error != std::errc() || stop != end || cell < 0) continue;
        steps[cell].push_back(step);
        last = std::max(last, step);
    }
    // Or a chaser's round is drawn as numbered arrows from cell to cell, each with a skull in its middle.
    std::vector<std::pair<Vec2, std::array<int, 2>>> arrows;
    for (int cell = 0; cell < std::ssize(cells.pixels); ++cell) {
        for (const char way : std::string_view("RD")) {
            const int other = nextCell(cells, walls, cell, way);
            if (other < 0) continue;
            const Vec2 middle = (cells.pixels[cell] + cells.pixels[other]) * 0.5f;
            const std::vector<Drawn> marks = drawn(maze, "symbol");
            if (std::ranges::any_of(marks, [&](const Drawn& mark) {
                    return mark.value == skull && distance(mark.pixel, middle) < cells.spacing() * 0.04f;
                })) {
                arrows.push_back({middle, {cell, other}});
            }
        }
    }
    // Each chaser has a round of its own, so a step's number may stand on as many arrows as there are chasers.
    std::map<int, std::vector<std::array<int, 2>>> numbered;
    if (!arrows.empty()) {
        for (const Drawn& mark : drawn(maze, "symbol")) {
            int step = 0;
            const char* end = mark.value.data() + mark.value.size();
            const auto [stop, error] = std::from_chars(mark.value.data(), end, step);
            if (error != std::errc() || stop != end) continue;
            numbered[step].push_back(std::ranges::min(arrows, {}, [&](const auto& arrow) {
                                         return distance(arrow.first, mark.pixel);
                                     }).second);
        }
        steps.assign(cells.pixels.size(), {});
        last = numbered.empty() ? 0 : numbered.rbegin()->first;
    }
    if (last == 0) fail("the cells show no steps of the chasers");
    for (const std::string_view chaser : chasers) {
        int at = cells.at(see(chaser).pixel + cells.aside);
        if (at < 0) continue;
        steps[at].push_back(0);
        // Each step, the chaser takes the arrow of that number that leaves the cell where it stands.
        for (const auto& [step, ways] : numbered) {
            const auto leaves = [&](const std::array<int, 2>& ends) { return ends[0] == at || ends[1] == at; };
            const auto way = std::ranges::find_if(ways, leaves);
            if (way == ways.end() || std::ranges::count_if(ways, leaves) > 1)
                fail(fmt::format("no one arrow numbered {} leads {} on", step, chaser));
            at = (*way)[0] == at ? (*way)[1] : (*way)[0];
            steps[at].push_back(step);
        }
    }
    // With a star, the chasers go round and round, and the last step brings them back to where they set off. Without
    // one, the figure is to outlast their rounds.
    const bool toStar = !drawn(maze, "star").empty();
    const int goal = toStar ? starOf(*this, cells, maze) : -1, rounds = toStar ? last : last + 1;
    // A step must not meet a chaser, neither on the cell where it stands nor on the one where it comes to.
    const auto taken = [&](int cell, int step) {
        const auto& there = steps[cell];
        return std::ranges::find(there, step % rounds) != there.end() ||
               (toStar && step % rounds == 0 && std::ranges::find(there, last) != there.end());
    };
    const int start = cells.at(see(figure).pixel + cells.aside);
    if (start < 0) fail("the figure is not on the maze");
    // The fewest steps, over the cell and the step of the rounds.
    const int states = static_cast<int>(cells.pixels.size()) * rounds;
    std::vector<std::pair<int, char>> cameFrom(states, {-1, ' '});
    std::vector<int> queue{start * rounds};
    cameFrom[queue[0]] = {queue[0], ' '};
    int reached = -1;
    for (size_t next = 0; next < queue.size() && reached < 0; ++next) {
        const int cell = queue[next] / rounds, step = queue[next] % rounds;
        if (!toStar && step == last) continue;
        for (const char way : std::string_view("LRUD")) {
            const int to = nextCell(cells, walls, cell, way);
            if (to < 0 || taken(to, step) || taken(to, step + 1)) continue;
            const int state = to * rounds + (step + 1) % rounds;
            if (cameFrom[state].first >= 0) continue;
            cameFrom[state] = {queue[next], way};
            queue.push_back(state);
            if (toStar ? to == goal : step + 1 == last) reached = state;
        }
    }
    if (reached < 0) fail(toStar ? "no way past the chasers leads to the star" : "no way outlasts the chasers' rounds");
    std::string way;
    for (int state = reached; state != start * rounds; state = cameFrom[state].first) way += cameFrom[state].second;
    std::ranges::reverse(way);
    // A figure that meets a chaser is sent back to the start at once; one that is through may be out of sight as the
    // box turns away.
    const auto through = [&] {
        return !see(figure).shown || cells.at(see(figure).pixel + cells.aside) == reached / rounds;
    };
    // A step that a shake or the dark held up may meet a chaser after all: then all start over.
    for (int attempt = 0; attempt < 3; ++attempt) {
        swipe(way.substr(0, 1));
        if (attempt == 0) look("first step");
        swipe(way.substr(1));
        waitUntilStill(figure);
        if (through()) return;
        waitUntil("the figure back at the start", [&] { return cells.at(see(figure).pixel + cells.aside) == start; });
        waitUntilStill(figure);
    }
    fail("the chasers keep meeting the figure");
}

}  // namespace hx::play

namespace hx::play {

void Player::slideToStar(Part maze, std::span<const std::string_view> places, Part figure) {
    const Cells cells = cellsOf(*this, places, maze);
    const Walls walls = wallsOf(*this, maze);
    std::vector<bool> trap(cells.pixels.size());
    for (const Drawn& mark : drawn(maze, "trap")) {
        if (const int cell = cells.at(mark.pixel); cell >= 0) trap[cell] = true;
    }
    const int goal = starOf(*this, cells, maze), start = cells.at(see(figure).pixel + cells.aside);
    if (start < 0) fail("the figure is not on the maze");
    // Where a swipe lets the figure come to rest, or -1 where it drops into a trap on the way.
    const auto slide = [&](int cell, char way) {
        for (int next = nextCell(cells, walls, cell, way); next >= 0; next = nextCell(cells, walls, cell, way)) {
            if (trap[next]) return -1;
            cell = next;
        }
        return cell;
    };
    std::vector<std::pair<int, char>> cameFrom(cells.pixels.size(), {-1, ' '});
    std::vector<int> queue{start};
    cameFrom[start] = {start, ' '};
    for (size_t next = 0; next < queue.size() && cameFrom[goal].first < 0; ++next) {
        for (const char way : std::string_view("LRUD")) {
            const int to = slide(queue[next], way);
            if (to < 0 || cameFrom[to].first >= 0) continue;
            cameFrom[to] = {queue[next], way};
            queue.push_back(to);
        }
    }
    if (cameFrom[goal].first < 0) fail("no slides bring the figure to the star");
    std::string way;
    for (int cell = goal; cell != start; cell = cameFrom[cell].first) way += cameFrom[cell].second;
    std::ranges::reverse(way);
    swipe(way.substr(0, 1));
    look("first slide");
    swipe(way.substr(1));
}

}  // namespace hx::play

namespace hx::play {

void Player::lightBySlides(Part maze, std::span<const std::string_view> places, Part figure) {
    const Cells cells = cellsOf(*this, places, maze);
    const Walls walls = wallsOf(*this, maze);
    const int start = cells.at(see(figure).pixel + cells.aside);
    if (start < 0) fail("the figure is not on the maze");
    if (cells.pixels.size() > 60) fail("the maze is too large to plan");
    // The fewest slides that light every cell: a search over where the figure rests and what is lit.
    using State = std::pair<int, std::uint64_t>;
    const std::uint64_t all = (std::uint64_t{1} << cells.pixels.size()) - 1;
    std::map<State, std::pair<State, char>> cameFrom;
    std::deque<State> open{{start, std::uint64_t{1} << start}};
    cameFrom[open.front()] = {open.front(), ' '};
    std::optional<State> done;
    while (!open.empty() && !done) {
        const State at = open.front();
        open.pop_front();
        for (const char way : std::string_view("LRUD")) {
            State next = at;
            for (int cell = nextCell(cells, walls, next.first, way); cell >= 0;
                 cell = nextCell(cells, walls, next.first, way)) {
                next = {cell, next.second | std::uint64_t{1} << cell};
            }
            if (next == at || cameFrom.contains(next)) continue;
            cameFrom[next] = {at, way};
            open.push_back(next);
            if (next.second == all) done = next;
        }
    }
    if (!done) fail("no slides light every cell");
    std::string way;
    for (State at = *done; cameFrom.at(at).second != ' '; at = cameFrom.at(at).first) way += cameFrom.at(at).second;
    std::ranges::reverse(way);
    swipe(way.substr(0, 1));
    look("first slide");
    swipe(way.substr(1));
}

}  // namespace hx::play
