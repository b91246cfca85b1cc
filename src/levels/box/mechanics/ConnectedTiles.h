#pragma once

#include "levels/box/mechanics/Board.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Tiles on a square grid. A swipe moves one of them by a cell, and with it all that it has come to touch. Solved when
/// that group covers the goal cells; a button sends every tile back to its start.
class ConnectedTiles : Mechanic {
public:
    struct Setup {
        /// One for every cell, row by row, standing on it.
        ElementList tiles;
        int columns;
        /// The tiles that are in play; the others only mark their cells.
        Table<int> movable;
        /// The tile that the swipes steer.
        int leader;
        Table<int> goals;
        /// Swipes count while this side camera is in view.
        Ref<Element> camera;
        SpringButton::Setup reset;
    };

    explicit ConnectedTiles(Setup setup);
    PuzzleState process();

private:
    struct Piece {
        int tile, cell;
        bool joined = false;
    };

    void findGroup();
    bool groupCovers(int cell) const;
    void shiftGroup(Way way);
    void glide() const;

    const Setup setup;
    const Board board{.columns = setup.columns};
    SpringButton resetButton;
    std::vector<Piece> pieces;
};

}  // namespace hx
