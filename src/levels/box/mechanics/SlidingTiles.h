#pragma once

#include "levels/box/mechanics/Board.h"
#include "levels/box/mechanics/SwapMotion.h"

namespace hx {

/// A frame of tiles with one gap: a tapped tile beside the gap slides into it.
class SlidingTiles : Mechanic {
public:
    struct Setup {
        /// One for every slot, row by row, standing in it. One of them is the gap.
        ElementList tiles;
        int gap;
        /// The slot in which each starts.
        Table<int> start = {0, 1, 2, 3};
        Board board{.columns = 2};
    };

    explicit SlidingTiles(Setup setup);

    /// Counts what stands in the slot in which the scene has it, the gap included.
    PuzzleState state() const;
    /// Frames that share their `motion` slide one at a time. The level processes it.
    void takeTaps(SwapMotion& motion);

private:
    const Setup setup;
    std::vector<int> slots;
};

}  // namespace hx
