#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers with three stops, to be set to several patterns in turn. Each pattern has one lever at its start, one at its
/// end and the others in the middle. No pattern is ever lost.
class LeverPatterns : Mechanic {
public:
    struct Setup {
        ElementList levers;
        /// One for each pattern.
        ElementList leds;
        /// For each pattern, the lever at its start and the one at its end.
        Table<int> atStart, atEnd;
    };

    explicit LeverPatterns(Setup setup);
    PuzzleState process();

private:
    bool fitsPattern(int index) const;

    const Setup setup;
    int done = 0;
};

}  // namespace hx
