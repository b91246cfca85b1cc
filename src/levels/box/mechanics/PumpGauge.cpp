/*
 * Turns the lever's movement within one event into a gain for the gauge.
 */
#include "levels/box/mechanics/PumpGauge.h"

namespace hx {

PumpGauge::PumpGauge(Setup given) : setup(std::move(given)) {
    setup.lever->hotspotSnapSpeed = 0;
}

PuzzleState PumpGauge::process() {
    Element* lever = setup.lever;
    if (isFinished(setup.puzzle)) lock(lever);
    const float before = lever->current;
    dragLinear(lever);
    // With a gain of 0.2, a move from 0.3 to 0.8 adds 0.1; a move back gives less than zero and is
    // cut to nothing.
    offset(setup.meter, std::max(0.0f, (lever->current - before) * setup.gain));
    const auto state = PuzzleState::inTenths(setup.meter->current);
    if (state.solved && isAtStart(setup.shard)) lever->focused = false;
    return state;
}

}  // namespace hx
