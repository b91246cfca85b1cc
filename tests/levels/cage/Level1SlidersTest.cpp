// Searches the two slider boards of the first cage, from where the scene puts the sliders.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "levels/cage/level1/Level1.h"
#include "playtest/Playthrough.h"

namespace hx {
namespace {

// One state of the search. The defaulted comparison lets a std::set recognise boards already met;
// since points are kept per slider, two sliders that trade places make a different board.
struct Board {
    std::vector<Element*> points;  ///< Under each slider.
    int stop = 0;                  ///< Of the turntable.
    auto operator<=>(const Board&) const = default;
};

struct Effort {
    int drags = 0;
    int turns = 0;
};

/// The points to which one drag can take a slider.
std::vector<Element*> reachOf(Element* from, const Board& board, const PointMap& network) {
    // The list is both the queue and the record of points visited. The slider's own point is
    // seeded here, since it also stands in board.points and would otherwise count as occupied.
    std::vector<Element*> reach{from};
    for (size_t i = 0; i < reach.size(); ++i) {
        for (Element* next : network.neighbours(reach[i]))
            if (!std::ranges::count(reach, next) && !std::ranges::count(board.points, next)) reach.push_back(next);
    }
    return reach;
}

/// Of a solution with the fewest moves.
std::optional<Effort> leastEffort(const ElementList& sliders, std::span<const PointMap> networks, auto isSolved) {
    // Breadth first, with a drag of any length and a turn to any stop each costing one move, so
    // the first solved board taken from the queue has the fewest moves in total.
    Board start;
    for (const Element* slider : sliders) {
        start.points.push_back(NetworkSliders::restingPoint(slider, networks.front().keys()));
        // A slider that rests on no point leaves the search without a start.
        if (!start.points.back()) return std::nullopt;
    }
    std::set<Board> seen{start};
    for (std::deque<std::pair<Board, Effort>> open{{start, {}}}; !open.empty(); open.pop_front()) {
        const auto [board, effort] = open.front();
        if (isSolved(board.points)) return effort;
        const auto visit = [&](const Board& next, Effort total) {
            // Boards are marked when queued, not when taken out, so each enters once and by a
            // shortest way. This also drops the moves that change nothing, such as a turn to the
            // present stop.
            if (seen.insert(next).second) open.emplace_back(next, total);
        };
        for (int stop = 0; stop < std::ssize(networks); ++stop)
            visit({board.points, stop}, {effort.drags, effort.turns + 1});
        for (size_t slider = 0; slider < sliders.size(); ++slider) {
            // Only the network of the present stop counts, so a turn can open or close ways for
            // the same sliders.
            for (Element* point : reachOf(board.points[slider], board, networks[board.stop])) {
                Board next = board;
                next.points[slider] = point;
                visit(next, {effort.drags + 1, effort.turns});
            }
        }
    }
    return std::nullopt;
}

// Makes the running level public here, so that the tests can read its point maps.
struct Running : Level1 {
    using Level1::level;
};

TEST(FirstCageSliders, TheSidingsCannotBeSortedWithoutParkingASlider) {
    const Playthrough game({"Level1"});
    // There is a single network, so the search finds no new board by turning. The solution names
    // its points from 1, hence goal - 1, and fixes which slider belongs on which point.
    const auto effort =
        leastEffort(Level1::sliderp2_List, {&Running::level->boxBot2PointsMap, 1}, [](const auto& points) {
            return std::ranges::equal(points, Level1::boxBot2Solution, {}, {},
                                      [](int goal) { return Level1::empSlids2_List[goal - 1].get(); });
        });
    ASSERT_TRUE(effort);
    // More drags than sliders means that at least one slider is moved twice.
    EXPECT_GT(effort->drags, std::ssize(Level1::sliderp2_List));
}

TEST(FirstCageSliders, TheTurntableCannotBeFilledWithoutTurningItTwice) {
    const Playthrough game({"Level1"});
    const Level1& level = *Running::level;
    const auto effort = leastEffort(Level1::bb2_sliderList, level.boxBot1PointsMap, [&](const auto& points) {
        // Any slider may fill any of the goal points; no two can share one, because a drag does
        // not enter an occupied point.
        return std::ranges::all_of(points,
                                   [&](const Element* point) { return contains(level.boxBot1Solution, point); });
    });
    ASSERT_TRUE(effort);
    EXPECT_GE(effort->drags, 4);
    EXPECT_GE(effort->turns, 2);
}

}  // namespace
}  // namespace hx
