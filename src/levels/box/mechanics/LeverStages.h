#pragma once

#include <algorithm>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// One lever that must be let go on the stops of several routes, one route after the other and each from either end.
/// A rest anywhere else starts the present route again.
class LeverStages : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> lever;
        /// For each route a row of all the stops, with 1 for those on which the lever must rest.
        Table<Table<int>> routes;
        /// In place of the routes, one way through `stops` stops: each in the order in which the lever must rest on
        /// it, any stop as often as it comes. Each rest counts as a step.
        Table<int> order;
        int stops = 0;
        /// The stop that the lever stands on at first.
        int start = 0;
        /// A lamp for each step of the order, alight while it is done.
        ElementList lamps;
        /// Each lamp stands for that many steps, and lights with the first of them.
        int lampSteps = 1;
        float lampSpeed = 4;
        /// The order begins with the start, on which the lever already stands: only the steps after it count. A step
        /// off the order is then lost until the lever is back on the start.
        bool fromStart = false;
        /// The stop that the lever is nearest counts at once, also while the finger is still on it.
        bool whileHeld = false;
    };

    explicit LeverStages(Setup setup);
    PuzzleState process();

private:
    /// A route in one direction.
    struct Walk {
        std::vector<int> stops;
        size_t reached = 0;

        void restOn(int stop);
        /// The steps done, not counting the start.
        int done(bool fromStart) const { return std::max(0, static_cast<int>(reached) - (fromStart ? 1 : 0)); }
        bool isDone() const { return reached == stops.size(); }
    };

    void lightSteps() const;

    const Setup setup;
    /// Each stage is done when one of its walks is.
    std::vector<std::vector<Walk>> stages;
    int stage = 0;
};

}  // namespace hx
