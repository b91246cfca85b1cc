#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/ResetTimer.h"

namespace hx {

/// A maze in which the figure slides until a wall or the edge stops it, from the first cell to the last. A slide over a
/// trap ends in it: the trap swallows the figure, which comes back to the start a moment later.
class TrapMaze : Mechanic {
public:
    struct Setup {
        MazeFigure::Setup maze;
        /// What holds the figure while it is in no trap.
        Ref<Element> board;
        ElementList traps;
        /// The cell of each trap, in the order in which a slide looks for them.
        Table<int> trapCells;
        /// Where, beside the first cell, the figure comes back from: an offset in world axes.
        Vec3 comeBackFrom{0};
    };

    explicit TrapMaze(Setup setup);
    PuzzleState process();

private:
    void slide(Way way);
    /// The figure sinks with the trap it stands in, and the traps close once it is out.
    void settle() const;
    void startOver();

    const Setup setup;
    MazeFigure figure;
    const int goal;
    const Quat uprightPose;
    ResetTimer resetTimer;
};

}  // namespace hx
