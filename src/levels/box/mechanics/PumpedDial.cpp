/*
 * Compares the lever before and after the drag on each event and winds the dial by what it gained,
 * or lets the dial run down instead.
 */
#include "levels/box/mechanics/PumpedDial.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float gainOfAStroke = 0.25f;
constexpr float runDownSpeed = 2;

}  // namespace

PumpedDial::PumpedDial(Setup given) : setup(std::move(given)) {
    setHotspots(setup.lever, 2, {.snapSpeed = 1});
}

PuzzleState PumpedDial::process() {
    Element* lever = setup.lever;
    const bool finished = isFinished(setup.puzzle);
    if (finished) lock(lever);
    const float before = lever->current;
    dragLinear(lever);
    // Once the puzzle is finished the dial keeps its place, though the lever may rest at its
    // start.
    const bool runsDown = isAtStart(lever) && isUpdate() && !finished;
    // A move from 0.2 to 1 winds 0.2, and a full dial runs down in half a second.
    offset(setup.dial,
           runsDown ? -runDownSpeed * Time::deltaTime : std::max(lever->current - before, 0.0f) * gainOfAStroke);
    const auto state = PuzzleState::inTenths(setup.dial->current);
    if (state.solved && isAtStart(setup.shard)) lever->focused = false;
    return state;
}

}  // namespace hx
