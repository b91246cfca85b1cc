#pragma once

#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// Swap tiles that carry pieces of pipe. Solved when a pipe leads from the left of the first slot to the right of the
/// last.
class PipeTiles : Mechanic {
public:
    struct Setup {
        int puzzle;
        SwapTiles::Setup tiles;
        int columns;
        /// Each tile's piece: 0 none; the bends 1 up-right, 2 down-right, 3 down-left, 4 up-left; 5 upright; 6 level.
        Table<int> pieces;
        /// Progress is the number of joints that hang together with either end, up to this.
        int total;
    };

    explicit PipeTiles(Setup setup);
    PuzzleState process();

private:
    struct Flow {
        int joints = 0;
        bool arrives = false;
    };

    /// Follows the pipe into a slot, heading 0 up, 1 right, 2 down or 3 left.
    Flow trace(int slot, int heading, int goalSlot) const;

    const Setup setup;
    SwapTiles tiles;
};

}  // namespace hx
