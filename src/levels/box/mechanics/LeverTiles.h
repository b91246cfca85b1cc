#pragma once

#include "levels/box/mechanics/LeverPad.h"

namespace hx {

/// Tiles on a square grid, moved one cell at a time by two sprung levers: a tap picks the tile, the first lever moves
/// it a row and the second a column, and every move turns it a quarter turn. A tile cannot move onto another. The
/// tiles have no timeline: code places them, and the picked one glows.
class LeverTiles : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList tiles;
        /// The grid's cells, row by row.
        ElementList cells;
        /// By rows, then by columns; each rests in the middle, and its start is up or left.
        Ref<Element> rowLever, columnLever;
        /// They light while the tiles stand right.
        ElementList leds;
        /// The cell and the quarter turns of each tile at the start, and the cell each wants.
        Table<int> start, startTurns, targets;
        /// A tile stands right when its turns are a multiple of this: 4 for upright only, 2 for upright or upside down.
        Table<int> turnsModulo;
        int columns = 3;
    };

    explicit LeverTiles(Setup setup);
    PuzzleState process();

private:
    /// With a click, so that the pick is heard as well as seen.
    void pick(int tile);
    bool isFree(int cell) const;
    void glide() const;

    const Setup setup;
    LeverPad pad;
    std::vector<int> cell, turns;
    std::vector<Quat> upright;
    int selected = 0;
};

}  // namespace hx
