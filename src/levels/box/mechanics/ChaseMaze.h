#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/ResetTimer.h"

namespace hx {

/// A maze whose killers take a step along their rounds for each step of the figure. Meeting one sends all back to the
/// start. Solved by staying alive until they are at the end of their rounds.
class ChaseMaze : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup maze;
        ElementList killers;
        /// The cells of each killer's round, all equally many.
        Table<Table<int>> routes;
    };

    explicit ChaseMaze(Setup setup);
    PuzzleState process();

private:
    void moveKillers();
    bool isCaught() const;
    int routeLength() const { return static_cast<int>(routes.front().size()); }

    MazeFigure figure;
    const ElementList killers;
    const Table<Table<int>> routes;
    int killerStep = 0;
    ResetTimer capture;
};

}  // namespace hx
