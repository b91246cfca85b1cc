#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Two sprung levers that rest in the middle and step a place over a grid of cells: the first by rows, its start up,
/// the second by columns, its start left. Each pull to an end gives one step; a lever held there gives no more until
/// it has left that end, and a pull against the edge of the grid gives none.
class LeverPad : Mechanic {
public:
    LeverPad(Ref<Element> rowLever, Ref<Element> columnLever, int columns, int rows);

    /// Drags the levers and springs back the ones let go. Answers the cell that a pull in this event moves `from` to,
    /// or -1; where both are pulled in one event, the column lever's step wins.
    int process(int from);
    void lock() const { Mechanic::lock(levers); }

    const ElementList levers;

private:
    const int columns, rows;
};

}  // namespace hx
