#include "levels/box/mechanics/ValveWheels.h"

#include <cmath>

namespace hx {

ValveWheels::ValveWheels(Setup given) : setup(std::move(given)) {
    setHotspots(setup.bolt, 2, {.snapSpeed = 2});
    for (Element* valve : setup.valves) setHotspots(valve, setup.stops, {.circular = true, .snapSpeed = 1});
}

PuzzleState ValveWheels::process() {
    const int steps = static_cast<int>(setup.valves.size()) + 1;
    int right = 0;
    for (size_t i = 0; i < setup.valves.size(); ++i) right += isRight(i) ? 1 : 0;
    const PuzzleState state{isAtEnd(setup.bolt) ? steps : right, steps};

    const bool finished = isFinished(setup.puzzle);
    if (finished) {
        lock(setup.valves);
        lock(setup.bolt);
    }
    const float share = 1.f / static_cast<float>(setup.stops);
    for (size_t i = 0; i < setup.valves.size(); ++i) {
        Element* valve = setup.valves[i];
        rotateAbove(valve, {.speed = -1});
        const float turned = valve->current + static_cast<float>(setup.offsets[i]) * share;
        setup.wheels[i]->current = turned - std::floor(turned);
    }
    bool allRight = !finished;
    for (size_t i = 0; i < setup.valves.size(); ++i) allRight = allRight && isRight(i);
    setup.bolt->usable = allRight;
    dragLinear(setup.bolt);
    return state;
}

bool ValveWheels::isRight(size_t valve) const {
    return getHotspot(setup.valves[valve]) == (setup.stops - setup.offsets[valve] % setup.stops) % setup.stops;
}

}  // namespace hx
