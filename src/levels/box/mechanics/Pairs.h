#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Face-down tiles that are turned two at a time: a pair stays open, anything else turns back. A tile's clip has it
/// face up at 0 and face down at 0.5.
class Pairs : Mechanic {
public:
    struct Setup {
        ElementList tiles;
        /// What each tile shows; equal values are a pair.
        Table<int> values;
        float openSpeed = 6, closeSpeed = 4;
    };

    explicit Pairs(Setup setup);
    PuzzleState process();

private:
    int countTurned() const;
    void judge();

    /// The values of a pair that has been found are struck out.
    Setup setup;
};

}  // namespace hx
