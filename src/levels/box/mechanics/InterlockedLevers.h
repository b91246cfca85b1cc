#pragma once

#include <vector>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A main lever that must be brought to the last point of its track, past side levers that bar it. Each stop of a side
/// lever bars one point of the main lever, and each point of the main lever bars stops of the side levers: no lever
/// may be dragged onto a point that another one bars. A lever slides between neighbouring points only, and drifts to
/// the nearest when let go. Solved, or finished, all of them lock.
class InterlockedLevers : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> main;
        ElementList mainPoints;
        ElementList levers;
        /// The points of each side lever, from its start.
        std::vector<ElementList> points;
        /// For each side lever and stop, the main lever's point that it bars.
        Table<Table<int>> bars;
        /// For each main lever's point, side lever and stop: whether that stop is barred.
        Table<Table<Table<int>>> shut;
    };

    explicit InterlockedLevers(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
};

}  // namespace hx
