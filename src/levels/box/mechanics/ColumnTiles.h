#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Columns of tiles, each of which shows one at a time; a tap on it shows the next. Solved when every column shows its
/// target. Tiles are numbered row by row.
class ColumnTiles : Mechanic {
public:
    struct Setup {
        ElementList tiles;
        /// One tile of each column.
        Table<int> start, targets;
        /// A tap leads to the row above instead of the row below.
        bool upwards = false;
    };

    explicit ColumnTiles(Setup setup);
    PuzzleState process();

private:
    void showNext(size_t tile);

    const Setup setup;
};

}  // namespace hx
