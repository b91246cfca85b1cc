#pragma once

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
        Table<Table<int>> routes{};
        /// In place of routes: one route, to be rested on in this order and only this way round. Each rest on it is a
        /// step of the puzzle, and the lever has `stops` stops.
        Table<int> order{};
        int stops = 0;
    };

    explicit LeverStages(Setup setup);
    PuzzleState process();

private:
    /// A route in one direction.
    struct Walk {
        std::vector<int> stops;
        size_t reached = 0;

        void restOn(int stop);
        bool isDone() const { return reached == stops.size(); }
    };

    const int puzzle;
    const Ref<Element> lever;
    /// The ways that each route may be walked.
    std::vector<std::vector<Walk>> stages;
    int stage = 0;
    /// Steps are rests, not routes.
    const bool countsRests;
};

}  // namespace hx
