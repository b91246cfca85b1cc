/*
 * Counts the levers that stand on their targets and, unless `countsWhileHeld` is set, have been
 * let go. The count comes first, so the levers lock in the same call that finds them all right.
 */
#include "levels/box/mechanics/LeverStops.h"

namespace hx {

LeverStops::LeverStops(Setup given) : setup(std::move(given)) {
    for (Element* lever : setup.levers) setHotspots(lever, setup.stops, {.snapSpeed = 1});
}

PuzzleState LeverStops::process() {
    const auto state = PuzzleState::counting(setup.levers.size(), [&](int i) {
        const Element* lever = setup.levers[i];
        return closeEnough(lever->current, setup.targets[i]) && (setup.countsWhileHeld || !lever->focused);
    });
    if (state.solved || isFinished(setup.puzzle)) lock(setup.levers);
    for (Element* lever : setup.levers) dragLinear(lever);
    return state;
}

}  // namespace hx
