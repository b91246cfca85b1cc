/*
 * Adds up, stop by stop, the time for which a released lever rests at its targets, and reports the
 * sum in tenths.
 */
#include "levels/box/mechanics/DwellStops.h"

#include "engine/core/Time.h"

namespace hx {

DwellStops::DwellStops(Setup given) : setup(std::move(given)), times(setup.targets.size()) {
    setHotspots(setup.lever, setup.stops, {.snapSpeed = 1});
}

PuzzleState DwellStops::process() {
    Element* lever = setup.lever;
    if (isFinished(setup.puzzle)) lock(lever);
    dragLinear(lever);
    float sum = 0;
    for (size_t k = 0; k < times.size(); ++k) {
        if (isUpdate() && !lever->focused && getHotspot(lever) == setup.targets[k]) {
            // Times only grow, so leaving a stop loses nothing. With a limit of 0.5, no single
            // stop can fill the gauge, but two can.
            times[k] = std::min(times[k] + Time::deltaTime, setup.limit);
        }
        sum += times[k];
    }
    setup.meter->current = sum;
    return PuzzleState::inTenths(sum);
}

}  // namespace hx
