#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/ResetTimer.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A maze in which every cap must be lit by stepping on it before the figure goes to the exit, which is the last cell.
/// Until all are lit, a step that lights nothing puts them out again.
class LightAllMaze : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup maze;
        /// Cap k lies on cell k, counted from the first cap's cell.
        ElementList caps;
        int firstCapCell = 0;
        /// How often each cap must be stepped on; once if this is empty.
        Table<int> visits{};
        SpringButton::Setup reset;
    };

    explicit LightAllMaze(Setup setup);
    PuzzleState process();

private:
    void arrive();
    void startOver();
    int litCaps() const;

    const int exit;
    const int firstCapCell;
    MazeFigure figure;
    const ElementList caps;
    SpringButton resetButton;
    ResetTimer resetTimer;
};

}  // namespace hx
