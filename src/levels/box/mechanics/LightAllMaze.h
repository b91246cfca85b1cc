#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/ResetTimer.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A maze in which every cap must be lit by stepping on it before the figure goes to the exit, which is the last cell.
/// Until all are lit, a step that lights nothing puts them out again.
///
/// With `onceAtRest` there is no exit: the maze is done when the last cap is lit. A cap shows when it is lit, and it
/// lights when the figure comes to rest on it, the start cell's too; the figure takes swipes only while it rests. Only
/// a step onto a lit cap is wrong: the error sounds at once, and a moment later the maze starts over in silence. The
/// reset button starts it over in silence as well, and takes no press once the maze is done.
class LightAllMaze : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup maze;
        /// Cap k lies on cell k, counted from the first cap's cell.
        ElementList caps;
        int firstCapCell = 0;
        /// The cell of each cap, where they do not lie in one run of cells.
        Table<int> capCells{};
        /// How often each cap must be stepped on; once if this is empty.
        Table<int> visits{};
        SpringButton::Setup reset;
        int start = 0;
        bool onceAtRest = false;
        /// The steps that the frame counts, where not one for each cap and one for the exit. All caps lit count as all.
        int total = 0;
    };

    explicit LightAllMaze(Setup setup);
    PuzzleState process();

private:
    PuzzleState processAtRest();
    void arrive();
    void startOver();
    Element* capOn(int cell) const;
    bool isLit(const Element* cap) const;
    int litCaps() const;
    PuzzleState state(int steps) const;

    const int exit;
    const int firstCapCell;
    const Table<int> capCells;
    const int start;
    const bool onceAtRest;
    const int total;
    MazeFigure figure;
    const ElementList caps;
    SpringButton resetButton;
    ResetTimer resetTimer;
};

}  // namespace hx
