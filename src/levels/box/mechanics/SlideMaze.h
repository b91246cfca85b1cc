#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/ResetTimer.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A maze in which the figure slides until something stops it, and lights each cell it enters. Solved when all are lit.
class SlideMaze : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup maze;
        /// One for each cell.
        ElementList caps;
        /// More than there are caps: the last cap brings the rest, so that a nearly lit board does not look finished.
        int total;
        SpringButton::Setup reset;
    };

    explicit SlideMaze(Setup setup);
    PuzzleState process();

private:
    void slide(Way way);
    void startOver();

    MazeFigure figure;
    const ElementList caps;
    const int total;
    SpringButton resetButton;
    ResetTimer resetTimer;
};

}  // namespace hx
