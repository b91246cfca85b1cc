#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Valves that each turn a wheel of signs, a set number of stops ahead of the valve. A bolt slides only while every
/// wheel shows its first sign, and sliding it to its end solves the puzzle.
///
/// Geared, every valve turns every wheel instead, each by its own multiple of the valve's turn; the wheels keep where
/// they were turned to, snap to a stop once every valve rests, and solve the puzzle when each stands on its target.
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
        /// Geared: row i tells how many stops a stop of valve i turns each wheel. `offsets` and `bolt` are then unused.
        Table<Table<int>> gears = {};
        /// Geared, the stop on which each wheel starts, and the stop it must come to.
        Table<int> wheelStarts = {}, targets = {};
    };

    explicit ValveWheels(Setup setup);
    /// Counts a step for each valve on its stop, and all of them once the bolt is home.
    PuzzleState process();

private:
    PuzzleState processGeared();
    bool isRight(size_t valve) const;

    const Setup setup;
    /// Geared, where each valve was at the last step.
    std::vector<float> lastTurns;
};

}  // namespace hx
