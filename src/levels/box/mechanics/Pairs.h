#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Face-down tiles that are turned two at a time, or three: equal faces stay open, anything else turns back. A tile's
/// clip has it face up at 0 and face down at 0.5.
class Pairs : Mechanic {
public:
    struct Setup {
        ElementList tiles;
        /// What each tile shows; equal values are a pair.
        Table<int> values;
        float openSpeed = 6, closeSpeed = 4;
        /// How many equal faces make a match.
        int match = 2;
        /// Matches must be found from the lowest value up: a match of a higher one turns back while a lower one
        /// is still hidden.
        bool ascending = false;
    };

    explicit Pairs(Setup setup);
    PuzzleState process();

private:
    int countTurned() const;
    void judge();
    bool isNext(int value) const;

    /// The values of a match that has been found are struck out.
    Setup setup;
};

}  // namespace hx
