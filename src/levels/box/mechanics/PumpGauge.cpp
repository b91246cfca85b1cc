#include "levels/box/mechanics/PumpGauge.h"

namespace hx {
namespace {

constexpr int steps = 10;

}  // namespace

PumpGauge::PumpGauge(Setup given) : setup(std::move(given)) {
    setup.lever->hotspotSnapSpeed = 0;
}

PuzzleState PumpGauge::process() {
    Element* lever = setup.lever;
    if (isFinished(setup.puzzle)) lock(lever);
    const float before = lever->current;
    dragLinear(lever);
    offset(setup.meter, std::max(0.0f, (lever->current - before) * setup.gain));
    const PuzzleState state{static_cast<int>(setup.meter->current * steps), steps};
    if (state.solved && isAtStart(setup.shard)) lever->focused = false;
    return state;
}

}  // namespace hx
