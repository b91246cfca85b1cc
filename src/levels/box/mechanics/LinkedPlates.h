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
        /// With a hub: a plate let go keeps to the network for this many times as long as it was held, settling on
        /// its nearest point, and then slides back to the hub by itself. Without it, plates stay where they settle.
        float holdFactor = 0;
    };

    explicit LinkedPlates(Setup setup);
    PuzzleState process();

private:
    /// Whether the plate may still go along the network, or must go home to the hub.
    bool keepsOut(size_t plate);

    const Setup setup;
    PointMap network;
    /// For each plate, when its present hold began, or 0 while it is not held; and until when it keeps out.
    std::vector<float> heldSince, outUntil;
};

}  // namespace hx
