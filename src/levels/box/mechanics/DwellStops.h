#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A lever that must be left for a moment at each of some of its stops, in any order. A gauge adds up the times, and
/// is full at one second.
class DwellStops : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> lever, meter;
        int stops;
        Table<int> targets;
        /// The most seconds that one stop adds.
        float limit;
    };

    explicit DwellStops(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
    std::vector<float> times;
};

}  // namespace hx
