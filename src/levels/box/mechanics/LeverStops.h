#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Sliding levers that snap to stops, each of which must rest on its own. They lock when all do.
class LeverStops : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList levers;
        int stops;
        /// Positions from 0 to 1.
        Table<float> targets;
        /// A lever counts even before it is let go.
        bool countsWhileHeld = false;
    };

    explicit LeverStops(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
};

}  // namespace hx
