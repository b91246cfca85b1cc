#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Tiles stacked on columns: a tap on a column picks up its top tile, a tap on another puts it on top there, and a tap
/// on its own column puts it back. A symbol above each stack counts its tiles. Solved when every column is as high as
/// it should be. The tiles have no timeline: code places them, and the picked one glows.
class StackColumns : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// The touch area of each column.
        ElementList columns;
        ElementList tiles;
        /// Row by row from the bottom, a cell for every column in each.
        ElementList places;
        /// One for every column in each group, the group of height 1 first; the last group stands for that height or
        /// more.
        ElementList counts;
        /// The place of each tile at the start.
        Table<int> start;
        Table<int> heights;
    };

    explicit StackColumns(Setup setup);
    PuzzleState process();

private:
    int heightOf(int column) const;
    /// The tile with the highest place in the column, or -1.
    int topOf(int column) const;
    void tapColumn(int column);
    void glide() const;
    void showCounts() const;

    const Setup setup;
    const int width;
    std::vector<int> place;
    int picked = -1;
};

}  // namespace hx
