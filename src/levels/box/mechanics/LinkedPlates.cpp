#include "levels/box/mechanics/LinkedPlates.h"

namespace hx {
namespace {

constexpr Vec3 panelNormal{0, 0, 1};

}  // namespace

LinkedPlates::LinkedPlates(Setup given) : setup(std::move(given)) {
    for (size_t point = 0; point < setup.points.size(); ++point) {
        ElementList& neighbours = network[setup.points[point]];
        for (const int other : setup.links[point]) {
            if (other >= 0) neighbours.push_back(setup.points[other]);
        }
    }
}

PuzzleState LinkedPlates::process() {
    const PuzzleState state = PuzzleState::counting(setup.plates.size(), [&](int plate) {
        return getClosestElement(setup.plates[plate], setup.points) == setup.points[setup.targets[plate]];
    });
    for (Element* plate : setup.plates) {
        dragAlongPointNetwork(plate, network, panelNormal, {.maxSpeed = 1, .snapSpeed = 1});
    }
    return state;
}

}  // namespace hx
