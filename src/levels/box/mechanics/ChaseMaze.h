#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/ResetTimer.h"

namespace hx {

/// A maze whose killers take a step along their rounds for each step of the figure. Meeting one sends all back to the
/// start. Solved by reaching the goal, or, for a maze without one, by staying alive until the killers are at the end
/// of their rounds.
class ChaseMaze : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup maze;
        ElementList killers;
        /// The cells of each killer's round, all equally many.
        Table<Table<int>> routes;
        /// The cell to reach; each step nearer to it than the start counts.
        std::optional<int> goal{};
    };

    explicit ChaseMaze(Setup setup);
    PuzzleState process();

private:
    void moveKillers();
    bool isCaught() const;
    int routeLength() const { return static_cast<int>(routes.front().size()); }
    int distanceToGoal(int cell) const;
    PuzzleState state() const;

    MazeFigure figure;
    const ElementList killers;
    const Table<Table<int>> routes;
    const std::optional<int> goal;
    const int columns;
    int killerStep = 0;
    ResetTimer capture;
};

}  // namespace hx
