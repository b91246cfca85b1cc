/*
 * Checks the levers against the pattern numbered `done` and moves on to the next once all fit. The
 * same number decides which lamps are lit.
 */
#include "levels/box/mechanics/LeverPatterns.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr int stops = 3;
constexpr int middle = 1;
constexpr float ledSpeed = 3;

}  // namespace

LeverPatterns::LeverPatterns(Setup given) : setup(std::move(given)) {
    for (Element* lever : setup.levers) {
        setHotspots(lever, stops, {.snapSpeed = 2});
        setToHotspot(lever, middle);
    }
    glow(setup.leds);
}

PuzzleState LeverPatterns::process() {
    const PuzzleState before{done, static_cast<int>(setup.leds.size())};
    // Once all patterns are done the levers are no longer dragged. The check also keeps `done`
    // from running past the ends of `atStart` and `atEnd`.
    if (!before.solved) {
        for (Element* lever : setup.levers) dragLinear(lever);
        if (PuzzleState::counting(setup.levers.size(), [&](int i) { return fitsPattern(i); }).solved) ++done;
    }
    for (int i = 0; i < before.total; ++i) {
        float& brightness = setup.leds[i]->current;
        brightness = moveTowards(brightness, i < done ? 1.0f : 0.0f, ledSpeed * Time::deltaTime);
    }
    // The state from before this call's check, so a pattern met now is reported by the next call.
    return before;
}

bool LeverPatterns::fitsPattern(int index) const {
    Element* lever = setup.levers[index];
    if (index == setup.atStart[done]) return isAtStart(lever);
    if (index == setup.atEnd[done]) return isAtEnd(lever);
    return getHotspot(lever) == middle;
}

}  // namespace hx
