#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Valves that each turn a wheel of signs, a set number of stops ahead of the valve. A bolt slides only while every
/// wheel shows its first sign, and sliding it to its end solves the puzzle.
class ValveWheels : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList valves;
        /// Valve i turns wheel i.
        ElementList wheels;
        int stops;
        /// How many stops each wheel stands ahead of its valve.
        Table<int> offsets;
        Ref<Element> bolt;
    };

    explicit ValveWheels(Setup setup);
    /// Counts a step for each valve on its stop, and all of them once the bolt is home.
    PuzzleState process();

private:
    bool isRight(size_t valve) const;

    const Setup setup;
};

}  // namespace hx
