#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/Solution.h"

// Tiles on a board, of which the swipes move one and all that it has come to touch: the walk that brings them over the
// marked cells is planned from the board as it is seen.

namespace hx::play {
namespace {

using Cellset = std::set<int>;

struct Board {
    std::vector<Vec2> cells;
    int columns = 0;

    int rows() const { return static_cast<int>(cells.size()) / columns; }
    int at(Vec2 pixel) const {
        return static_cast<int>(std::ranges::min_element(cells, {}, [&](Vec2 cell) { return distance(cell, pixel); }) -
                                cells.begin());
    }
    /// The cell beside, by a swipe on the screen, or -1 off the board.
    int beside(int cell, char way) const {
        const int row = cell / columns, column = cell % columns;
        if (way == 'L') return column > 0 ? cell - 1 : -1;
        if (way == 'R') return column < columns - 1 ? cell + 1 : -1;
        if (way == 'U') return row > 0 ? cell - columns : -1;
        return row < rows() - 1 ? cell + columns : -1;
    }
    bool touch(int one, int other) const {
        return std::abs(one % columns - other % columns) + std::abs(one / columns - other / columns) == 1;
    }
};

/// The group takes in every loose tile that touches it, and those that touch them.
void gather(const Board& board, Cellset& group, Cellset& loose) {
    for (bool grew = true; grew;) {
        grew = false;
        for (auto tile = loose.begin(); tile != loose.end();) {
            if (std::ranges::any_of(group, [&](int cell) { return board.touch(cell, *tile); })) {
                group.insert(*tile);
                tile = loose.erase(tile);
                grew = true;
            } else {
                ++tile;
            }
        }
    }
}

}  // namespace

void Player::gatherOverMarks(Part frame, std::span<const std::string_view> tiles) {
    // At rest every tile stands on its own cell; the cells are counted row by row as the screen shows them.
    Board board;
    for (const std::string_view tile : tiles) board.cells.push_back(see(tile).pixel);
    std::ranges::sort(board.cells, [](Vec2 a, Vec2 b) { return std::abs(a.y - b.y) > 4 ? a.y > b.y : a.x < b.x; });
    board.columns = static_cast<int>(
        std::ranges::count_if(board.cells, [&](Vec2 cell) { return std::abs(cell.y - board.cells.front().y) <= 4; }));
    if (board.cells.size() % board.columns != 0) fail("the board's cells are not in rows");
    Cellset marks;
    for (const Drawn& mark : drawn(frame, "target")) marks.insert(board.at(mark.pixel));
    if (marks.empty()) fail("the board shows no marked cells");
    std::vector<std::string_view> blocks;
    for (const std::string_view tile : tiles) {
        if (!drawn(tile, "block").empty()) blocks.push_back(tile);
    }
    // The steered tile bears its arrows, and takes along what touches it.
    Cellset group, loose;
    for (const std::string_view block : blocks) {
        (drawn(block, "steered").empty() ? loose : group).insert(board.at(see(block).pixel));
    }
    if (group.size() != 1) fail("no one tile is steered");
    gather(board, group, loose);
    // The fewest swipes from here: a search over where the group stands and what it holds.
    using State = std::pair<Cellset, Cellset>;
    std::map<State, std::pair<State, char>> cameFrom;
    std::deque<State> open{{group, loose}};
    cameFrom[open.front()] = {open.front(), ' '};
    std::optional<State> done;
    while (!open.empty() && !done) {
        const State state = open.front();
        open.pop_front();
        if (std::ranges::includes(state.first, marks)) {
            done = state;
            break;
        }
        for (const char way : std::string_view("LRUD")) {
            Cellset moved;
            bool leaves = false;
            for (const int cell : state.first) {
                const int to = board.beside(cell, way);
                leaves = leaves || to < 0;
                moved.insert(to);
            }
            if (leaves) continue;
            State next{moved, state.second};
            gather(board, next.first, next.second);
            if (cameFrom.contains(next)) continue;
            cameFrom[next] = {state, way};
            open.push_back(next);
        }
    }
    if (!done) fail("no walk brings the tiles over the marks");
    std::string walk;
    for (State at = *done; cameFrom.at(at).second != ' '; at = cameFrom.at(at).first) walk += cameFrom.at(at).second;
    std::ranges::reverse(walk);
    // Each swipe's result is looked at once the tiles have come to rest, so that the walk is seen a step at a time.
    for (size_t step = 0; step < walk.size(); ++step) {
        swipe(walk.substr(step, 1));
        look(fmt::format("swipe {} {}", step + 1, walk[step]));
    }
}

}  // namespace hx::play
