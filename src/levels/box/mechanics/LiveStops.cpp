/*
 * Each event drags the lever, eases the lamp towards the entry of the nearest stop, and lets the
 * button zero that entry.
 */
#include "levels/box/mechanics/LiveStops.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float lampSpeed = 5;

}  // namespace

LiveStops::LiveStops(Setup given) : setup(std::move(given)), button(setup.button), total(countLive()) {
    setHotspots(setup.lever, static_cast<int>(setup.live.size()), {.snapSpeed = 1});
    glow({setup.lamp});
}

PuzzleState LiveStops::process() {
    if (isFinished(setup.puzzle)) lock(setup.lever);
    dragLinear(setup.lever);
    int& live = setup.live[getHotspot(setup.lever)];
    setup.lamp->current = moveTowards(setup.lamp->current, static_cast<float>(live), lampSpeed * Time::deltaTime);
    // Taken before the button acts, so the press that clears the last stop answers solved only on
    // the next call.
    const PuzzleState state{total - countLive(), total};
    if (button.process()) live = 0;
    return state;
}

int LiveStops::countLive() const {
    return static_cast<int>(std::ranges::count(setup.live, 1));
}

}  // namespace hx
