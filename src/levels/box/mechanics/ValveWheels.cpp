/*
 * Turns wheels from valves in one of two ways, chosen by whether the setup has gears. Without
 * them, each wheel's place is worked out afresh from its own valve, and a bolt gives the last
 * step. With them, processGeared() adds each valve's change since the last update to the wheels,
 * so the wheels hold their own state.
 */
#include "levels/box/mechanics/ValveWheels.h"

#include <cmath>

namespace hx {

namespace {

constexpr float wheelSnap = 1;

}  // namespace

ValveWheels::ValveWheels(Setup given) : setup(std::move(given)), lastTurns(setup.valves.size(), 0) {
    for (Element* valve : setup.valves) setHotspots(valve, setup.stops, {.circular = true, .snapSpeed = 1});
    if (setup.gears.empty()) {
        setHotspots(setup.bolt, 2, {.snapSpeed = 2});
        return;
    }
    for (size_t w = 0; w < setup.wheels.size(); ++w) {
        setHotspots(setup.wheels[w], setup.stops, {.circular = true, .snapSpeed = wheelSnap});
        setToHotspot(setup.wheels[w], setup.wheelStarts[w]);
    }
}

PuzzleState ValveWheels::process() {
    if (!setup.gears.empty()) return processGeared();
    // The extra step belongs to the bolt: three right valves make 3 of 4, and only the bolt at its
    // end makes 4.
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
        // Only the fraction is kept, so the wheel wraps: with 8 stops, an offset of 3 and the
        // valve at 0.75, 1.125 becomes 0.125.
        const float turned = valve->current + static_cast<float>(setup.offsets[i]) * share;
        setup.wheels[i]->current = turned - std::floor(turned);
    }
    bool allRight = !finished;
    for (size_t i = 0; i < setup.valves.size(); ++i) allRight = allRight && isRight(i);
    setup.bolt->usable = allRight;
    dragLinear(setup.bolt);
    return state;
}

PuzzleState ValveWheels::processGeared() {
    const float share = 1.f / static_cast<float>(setup.stops);
    const auto state = PuzzleState::counting(setup.wheels.size(), [&](int w) {
        const float off = setup.wheels[w]->current - static_cast<float>(setup.targets[w]) * share;
        // Whole turns drop out, so a wheel at 0.999 is only 0.001 away from a target of 0.
        return closeEnough(off - std::round(off), 0.f);
    });
    if (isFinished(setup.puzzle) || state.solved) lock(setup.valves);
    for (Element* valve : setup.valves) rotateAbove(valve, {.speed = -1});
    if (!isUpdate()) return state;
    bool moving = false;
    std::vector<float> turned(setup.wheels.size(), 0);
    for (size_t v = 0; v < setup.valves.size(); ++v) {
        const Element* valve = setup.valves[v];
        float change = valve->current - lastTurns[v];
        // Takes the shorter way round: from 0.95 to 0.05 the change is -0.9, which becomes 0.1.
        // More than half a turn between two updates would count backwards.
        change -= std::round(change);
        lastTurns[v] = valve->current;
        moving = moving || change != 0 || valve->focused;
        for (size_t w = 0; w < turned.size(); ++w) turned[w] += static_cast<float>(setup.gears[v][w]) * change;
    }
    for (size_t w = 0; w < turned.size(); ++w) {
        Element* wheel = setup.wheels[w];
        // Snapping would pull against the gears, so it waits until no valve moves or is held.
        wheel->hotspotSnapSpeed = moving ? 0 : wheelSnap;
        if (moving) offset(wheel, turned[w]);
    }
    return state;
}

bool ValveWheels::isRight(size_t valve) const {
    // With 8 stops and an offset of 3 the valve belongs on stop 5. The outer remainder turns 8
    // into 0 for an offset of 0.
    return getHotspot(setup.valves[valve]) == (setup.stops - setup.offsets[valve] % setup.stops) % setup.stops;
}

}  // namespace hx
