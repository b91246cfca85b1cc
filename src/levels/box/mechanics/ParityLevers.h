#pragma once

#include <array>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Notched levers and a row of lamps. Each lamp watches a window of stops on every lever, and is lit while an even
/// number of levers stand in their windows, so that a lever crossing into or out of a window turns that lamp over.
/// Solved when the lamps show one pattern; they follow the levers even while a lever is being dragged.
class ParityLevers : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList levers;
        /// The number of stops of each lever.
        Table<int> stops;
        ElementList lamps;
        /// For each lamp, and within it for each lever, the first and the last stop of its window.
        Table<Table<std::array<int, 2>>> windows;
        /// For each lamp, 1 where it is to be lit.
        Table<int> wanted;
    };

    explicit ParityLevers(Setup setup);
    /// Answers the lamps as they stood before this event.
    PuzzleState process();

private:
    bool isLit(size_t lamp) const;

    const Setup setup;
};

}  // namespace hx
