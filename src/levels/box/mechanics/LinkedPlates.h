#pragma once

#include <array>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Plates dragged from point to point along the links of a network, where any number of them may share a point. A
/// plate counts while it lies nearest its own target point, or, on a network with a hub, while it lies away from the
/// hub; solved when all do. They stay movable after that.
class LinkedPlates : Mechanic {
public:
    /// The points that one point links to, in the order that settles a tie; -1 fills a row.
    using Links = std::array<int, 4>;

    struct Setup {
        ElementList plates;
        ElementList points;
        /// A row for each point.
        Table<Links> links;
        /// The point of each plate; none where a hub is given.
        Table<int> targets;
        /// The point that a plate must leave to count, or -1.
        int hub = -1;
        float maxSpeed = 1;
    };

    explicit LinkedPlates(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
    PointMap network;
};

}  // namespace hx
