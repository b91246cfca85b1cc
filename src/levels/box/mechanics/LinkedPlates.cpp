/*
 * Lets each plate be dragged over the network, or sends it to the hub once its time away is up.
 * The constructor turns the rows of links into a map from each point to its neighbours. On each
 * event process() counts the plates before it moves them, so a move shows in the next state. A
 * `holdFactor` above 0 needs a hub, as that is where keepsOut() sends a plate when it answers no.
 */
#include "levels/box/mechanics/LinkedPlates.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

/// The normal of the plane in which the points lie, whichever side of the box they are on.
Vec3 planeOf(const ElementList& points) {
    const Vec3 origin = LevelBase::getPosition(points[0]);
    for (size_t a = 1; a < points.size(); ++a) {
        for (size_t b = a + 1; b < points.size(); ++b) {
            // Zero when both points lie in line with the first, so the next pair is tried; if all
            // lie in one line, the z axis is used.
            const Vec3 normal =
                cross(LevelBase::getPosition(points[a]) - origin, LevelBase::getPosition(points[b]) - origin);
            if (length(normal) > 1e-4f) return normalized(normal);
        }
    }
    return {0, 0, 1};
}

}  // namespace

LinkedPlates::LinkedPlates(Setup given)
    : setup(std::move(given)), heldSince(setup.plates.size()), outUntil(setup.plates.size()) {
    for (size_t point = 0; point < setup.points.size(); ++point) {
        ElementList& neighbours = network[setup.points[point]];
        for (const int other : setup.links[point]) {
            if (other >= 0) neighbours.push_back(setup.points[other]);
        }
    }
}

PuzzleState LinkedPlates::process() {
    const PuzzleState state = PuzzleState::counting(setup.plates.size(), [&](int plate) {
        const Element* nearest = getClosestElement(setup.plates[plate], setup.points);
        if (setup.hub >= 0) return nearest != setup.points[setup.hub];
        return nearest == setup.points[setup.targets[plate]];
    });
    const Vec3 plane = planeOf(setup.points);
    for (size_t plate = 0; plate < setup.plates.size(); ++plate) {
        if (keepsOut(plate)) {
            dragAlongPointNetwork(setup.plates[plate], network, plane, {.maxSpeed = setup.maxSpeed, .snapSpeed = 1});
        } else {
            dragAlongPointList(setup.plates[plate], {setup.points[setup.hub]}, plane, {.snapSpeed = 1});
        }
    }
    return state;
}

// Held from 10 to 13 with a factor of 2, a plate keeps out until 13 + 2 * 3 = 19. A new hold
// starts the sum again and replaces any time still left.
bool LinkedPlates::keepsOut(size_t plate) {
    if (setup.holdFactor <= 0) return true;
    const float now = Time::now();
    if (setup.plates[plate]->focused) {
        if (heldSince[plate] == 0) heldSince[plate] = now;
        outUntil[plate] = now + setup.holdFactor * (now - heldSince[plate]);
    } else {
        heldSince[plate] = 0;
    }
    return now < outUntil[plate];
}

}  // namespace hx
