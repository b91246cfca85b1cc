/*
 * Levers drive the lamps through `isLit`, and the answer is read from the lamps' positions, not
 * from the levers.
 */
#include "levels/box/mechanics/ParityLevers.h"

namespace hx {
namespace {

constexpr float lampSpeed = 10;

}  // namespace

ParityLevers::ParityLevers(Setup given) : setup(std::move(given)) {
    for (size_t i = 0; i < setup.levers.size(); ++i) {
        setHotspots(setup.levers[i], setup.stops[i], {.snapSpeed = 1});
    }
    glow(setup.lamps);
}

PuzzleState ParityLevers::process() {
    const auto state = PuzzleState::counting(setup.lamps.size(), [&](int i) {
        // A lamp still in motion is at neither end and counts as wrong, so solving waits until the
        // lamps have arrived.
        return setup.wanted[i] ? isAtEnd(setup.lamps[i]) : isAtStart(setup.lamps[i]);
    });
    if (state.solved || isFinished(setup.puzzle)) lock(setup.levers);
    for (Element* lever : setup.levers) dragLinear(lever);
    for (size_t i = 0; i < setup.lamps.size(); ++i) {
        play(setup.lamps[i], {.speed = lampSpeed, .target = isLit(i) ? 1 : 0});
    }
    return state;
}

bool ParityLevers::isLit(size_t lamp) const {
    int inWindow = 0;
    for (size_t i = 0; i < setup.levers.size(); ++i) {
        const auto [first, last] = setup.windows[lamp][i];
        const int stop = getHotspot(setup.levers[i]);
        inWindow += first <= stop && stop <= last ? 1 : 0;
    }
    // With windows {1, 2} for three levers, stops 0, 1 and 2 put two inside and light the lamp;
    // none inside lights it too.
    return inWindow % 2 == 0;
}

}  // namespace hx
