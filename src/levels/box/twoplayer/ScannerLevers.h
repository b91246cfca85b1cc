#pragma once

#include "levels/box/mechanics/Mechanic.h"
#include "network/NetRecords.h"

namespace hx {

/// Two levers of three stops that together pick a cell of a board of three by three, one lever for each player: the
/// leader's picks the row (its start the top one), the partner's the column (its start the right one). Each device
/// drags its own player's lever and shows the partner's as it stands there, and a cursor runs to the cell. The leader
/// works out the cell and tells it, as the partner's lever reaches it only by element synchronisation.
class ScannerLevers : Mechanic {
public:
    struct Setup {
        Element* rowLever;
        Element* columnLever;
        /// The copies that show each lever on the other player's half.
        Element* rowMirror;
        Element* columnMirror;
        /// Where the cursor stands on each cell, row by row from the top left.
        ElementList cells;
        /// Runs in the world toward the cell's place, by `cursorSpeed` units a second.
        Element* cursor;
        /// The message kind of the cell that the leader tells.
        int cellMessage;
        int firstCell = 2;
        float cursorSpeed = 5;
    };

    explicit ScannerLevers(Setup setup);

    /// One event: drags this player's lever, and on the leader's device works out the cell and tells it.
    void process();
    /// Runs the cursor one step toward the cell.
    void moveCursor() const;
    /// Applies a message of its kind, and answers whether it was one.
    bool receive(const NetInt& message);

    /// The cell that the levers picked, as far as this device knows.
    int cell() const { return picked; }

private:
    const Setup setup;
    int picked;
    /// The cell last told to the partner.
    int told = 0;
};

}  // namespace hx
