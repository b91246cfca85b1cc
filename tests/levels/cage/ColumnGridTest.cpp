// The nineteenth cage's grids of sliding blocks: what a block may not enter, and starts from which each grid is solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "LevelBase19.h"
#include "levels/cage/level19/ColumnGrid.h"

namespace hx {
namespace {

/// A grid of numbered points, to search: the links of each point, its columns and its blocks.
struct NumberedGrid {
    std::map<int, std::vector<int>> links;
    ColumnGrid<int> grid;
    std::vector<int> lengths;  ///< Of the blocks, in the order of their feet.

    /// The places to which one block can go in one move from where the blocks stand.
    std::vector<std::vector<int>> movesFrom(const std::vector<int>& feet) const {
        std::vector<std::vector<int>> after;
        for (size_t moving = 0; moving < feet.size(); ++moving) {
            std::vector<ColumnGrid<int>::Block> others;
            for (size_t other = 0; other < feet.size(); ++other)
                if (other != moving) others.push_back({feet[other], lengths[other]});
            const std::vector<int>& next = links.at(feet[moving]);
            std::vector<int> taken;
            grid.blocked(lengths[moving], next, others, taken);
            for (const int point : next) {
                if (std::ranges::find(taken, point) != taken.end()) continue;
                std::vector<int> moved = feet;
                moved[moving] = point;
                after.push_back(std::move(moved));
            }
        }
        return after;
    }

    /// The fewest moves from `start` to `goal`, or -1 when the goal cannot be reached.
    int fewestMoves(const std::vector<int>& start, const std::vector<int>& goal) const {
        std::map<std::vector<int>, int> reached{{start, 0}};
        std::deque<std::vector<int>> open{start};
        while (!open.empty()) {
            const std::vector<int> feet = open.front();
            open.pop_front();
            const int moves = reached[feet];
            if (feet == goal) return moves;
            for (std::vector<int>& next : movesFrom(feet))
                if (reached.emplace(next, moves + 1).second) open.push_back(std::move(next));
        }
        return -1;
    }
};

/// A grid of the cage's tables: its links, its columns from the bottom up, and the lengths of its blocks.
template <size_t L, size_t C, size_t H>
NumberedGrid gridOf(const std::array<std::array<int, 2>, L>& links, const std::array<std::array<int, H>, C>& columns,
                    std::vector<int> lengths) {
    NumberedGrid grid{.lengths = std::move(lengths)};
    for (const auto& [one, other] : links) {
        grid.links[one].push_back(other);
        grid.links[other].push_back(one);
    }
    for (const auto& column : columns) grid.grid.columns.emplace_back(column.begin(), column.end());
    return grid;
}

/// The grid in the first small box: a block of one cell and one of two, on seven points in two columns, with a pocket
/// (4) off the second column. Its blocks reach their goals with the short one on 3 and the long one on 5.
NumberedGrid firstGrid() {
    return gridOf(LevelBase19::gridALinks, LevelBase19::gridAColumns, {1, 2});
}

/// The grid on the second box's door: a block of two cells, moved first, and one of three, on thirteen points in
/// three columns. The goals: the short block on 6, the long one on 10, filling the third column.
NumberedGrid secondGrid() {
    return gridOf(LevelBase19::gridBLinks, LevelBase19::gridBColumns, {2, 3});
}

std::vector<int> listOf(const std::array<int, 2>& feet) {
    return {feet.begin(), feet.end()};
}

// Where the scene sets the blocks down, and where they must go.
const std::vector<int> firstStart = listOf(LevelBase19::gridAStarts), firstGoal = listOf(LevelBase19::gridAGoals);
const std::vector<int> secondStart = listOf(LevelBase19::gridBStarts), secondGoal = listOf(LevelBase19::gridBGoals);

/// The cells that the blocks cover.
std::set<int> coveredBy(const NumberedGrid& grid, const std::vector<int>& feet) {
    std::set<int> covered;
    for (size_t block = 0; block < feet.size(); ++block) {
        covered.insert(feet[block]);
        for (const int cell : grid.grid.up(feet[block], grid.lengths[block] - 1)) covered.insert(cell);
    }
    return covered;
}

std::set<int> blockedOf(const NumberedGrid& grid, int moving, const std::vector<int>& feet) {
    const int other = 1 - moving;
    const ColumnGrid<int>::Block others[]{{feet[other], grid.lengths[other]}};
    std::vector<int> taken;
    grid.grid.blocked(grid.lengths[moving], grid.links.at(feet[moving]), others, taken);
    return {taken.begin(), taken.end()};
}

TEST(ColumnGrid, TheColumnsAreReadUpAndDownPastTheirGapsAndEnds) {
    const ColumnGrid<int> first = firstGrid().grid, second = secondGrid().grid;
    const struct {
        const char* what;
        std::vector<int> found, expected;
    } cases[]{
        {"one up", first.up(6, 1), {3}},
        {"two up, past the top", first.up(2, 2), {1}},
        {"into a gap", first.up(3, 1), {}},
        {"down to the bottom", first.down(7, 1), {}},
        {"down, nearest first", second.down(1, 3), {2, 5, 8}},
        {"a short column ends", second.up(4, 2), {}},
        {"a pocket is in no column", first.up(4, 1), {}},
        {"nor down", first.down(4, 1), {}},
        {"nothing for no amount", first.up(5, 0), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST(ColumnGrid, ABlockMayEnterNeitherTheOtherNorAPlaceWhereItSticksOut) {
    const NumberedGrid first = firstGrid(), second = secondGrid();
    const struct {
        const char* what;
        const NumberedGrid& grid;
        int moving;
        std::vector<int> feet;
        std::set<int> blocked;
    } cases[]{
        {"the short block: the long one and the cell above its foot", first, 0, {7, 5}, {5, 2}},
        {"the long block: the short one, nothing below the bottom", first, 1, {7, 5}, {7}},
        {"the long block stays in its column", first, 1, {4, 2}, {1, 3, 4}},
        {"nor goes up out of the second", first, 1, {1, 6}, {3, 1, 2}},
        {"the two-cell block: not from 2 to 1 or 3, nor onto the other", second, 0, {2, 11}, {1, 3, 11, 8, 5}},
        {"nor from 7 to 4", second, 0, {7, 9}, {4, 9, 6, 3, 12}},
        {"nor from 6 to 3", second, 0, {6, 10}, {3, 10, 7, 4}},
        {"the three-cell block: not from 5 to 2 or 6", second, 1, {13, 5}, {2, 6, 13, 12}},
        {"nor from 9 to 6", second, 1, {11, 9}, {6, 11, 8}},
        {"nor from 10 to 7", second, 1, {13, 10}, {7, 13, 12}},
    };
    for (const auto& c : cases) EXPECT_EQ(blockedOf(c.grid, c.moving, c.feet), c.blocked) << c.what;
}

TEST(ColumnGrid, NoMoveEverLeavesTheGridOrOverlaps) {
    for (const auto& [grid, start] : {std::pair{firstGrid(), firstStart}, {secondGrid(), secondStart}}) {
        std::set<std::vector<int>> seen{start};
        std::deque<std::vector<int>> open{start};
        std::set<int> longFeet;
        while (!open.empty()) {
            const std::vector<int> feet = open.front();
            open.pop_front();
            for (size_t block = 0; block < feet.size(); ++block) {
                ASSERT_TRUE(grid.grid.fits(feet[block], grid.lengths[block]))
                    << "block " << block << " on " << feet[block];
            }
            ASSERT_EQ(std::ssize(coveredBy(grid, feet)), grid.lengths[0] + grid.lengths[1]) << "the blocks overlap";
            longFeet.insert(feet[1]);
            for (std::vector<int>& next : grid.movesFrom(feet))
                if (seen.insert(next).second) open.push_back(std::move(next));
        }
        EXPECT_GT(seen.size(), 10u) << "the blocks have room to move";
        if (start == firstStart) {
            EXPECT_EQ(longFeet, (std::set{2, 5, 6, 7})) << "the long block never reaches 3 or 4";
        }
    }
}

// Neither block at the start hides an outline of the goals, which the player reads from the board.
TEST(ColumnGrid, EachGridIsSolvedFromItsStartButNotAtOnce) {
    EXPECT_EQ(firstGrid().fewestMoves(firstStart, firstGoal), 6);
    EXPECT_EQ(secondGrid().fewestMoves(secondStart, secondGoal), 8);
    for (const auto& [grid, start, goal] :
         {std::tuple{firstGrid(), firstStart, firstGoal}, std::tuple{secondGrid(), secondStart, secondGoal}}) {
        std::set<int> both;
        std::ranges::set_intersection(coveredBy(grid, start), coveredBy(grid, goal), std::inserter(both, both.end()));
        EXPECT_TRUE(both.empty()) << "a block starts on an outline";
    }
    // The goals cannot be swapped: a block of one length does not fit the other's goal.
    EXPECT_EQ(firstGrid().fewestMoves(firstStart, {5, 3}), -1);
}

}  // namespace
}  // namespace hx
