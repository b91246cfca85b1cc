#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A grid of lamps filled column by column from the bottom. Holding a button counts a row of lamps up, one at a time
/// and back to none after the last; a pull of the lever drops that many lamps into the next free column from the right,
/// green where the grid wants one and red where it does not, and a reset button empties the column filled last. A mark
/// shows on every wanted cell that is still dark. Each green lamp is a step and each red one takes a step back; the
/// last wanted green one brings the rest of the steps, so a nearly filled grid does not look finished.
class ColumnDrops : Mechanic {
public:
    struct Setup {
        int puzzle;
        HoldButton::Setup counter;
        ElementList countLamps;
        ButtonGroup reset;
        Ref<Element> lever;
        /// Cell by cell, row by row from the top; the bottom row takes the first lamp of a drop.
        ElementList greens, reds, marks;
        int columns;
        Table<int> wanted;
        int steps;
        /// Seconds between one lamp of the count and the next while the button is held.
        float countEvery = 0.7f;
    };

    explicit ColumnDrops(Setup setup);
    PuzzleState process();

private:
    PuzzleState count() const;
    bool isFilled(int cell) const;
    void countUp();
    void drop() const;
    void clearLast() const;
    void pullLever(bool solved) const;

    const Setup setup;
    const int rows;
    HoldButton counter{setup.counter};
    std::vector<bool> isWanted;
    /// When the count last went up while the button is held; 0 while it is not.
    float countedAt = 0;
};

}  // namespace hx
