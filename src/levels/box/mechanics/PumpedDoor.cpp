/*
 * Each event first moves the levers and sets the door from their charges, then decides which
 * buttons are within reach, and only then lets the code take a press. That order makes a press
 * meet the door as it stands now.
 */
#include "levels/box/mechanics/PumpedDoor.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {
namespace {

/// Of a lever's charge, what a whole stroke gives, and what it holds at most.
constexpr float strokeGain = 0.15f, share = 0.5f;
/// Per second.
constexpr float leak = 0.05f, springBack = 2;

}  // namespace

PumpedDoor::PumpedDoor(Setup given)
    : setup(std::move(given)),
      code({.buttons = setup.buttons, .order = setup.order, .puzzle = setup.puzzle}),
      charges(setup.levers.size(), 0) {}

PuzzleState PumpedDoor::process() {
    pump();
    for (size_t i = 0; i < setup.buttons.size(); ++i) {
        setup.buttons[i].button->usable = setup.door->current > setup.reach[i];
    }
    const PuzzleState state = code.process();
    if (isFinished(setup.puzzle) || state.solved) lock(setup.levers);
    return state;
}

void PumpedDoor::pump() {
    std::vector<float> before;
    for (Element* lever : setup.levers) before.push_back(lever->current);
    // Positions are noted before any lever is dragged or springs back, so the gain below sees the
    // event's whole movement. Springing back gives a negative difference, which counts as nothing.
    for (Element* lever : setup.levers) dragLinear(lever);
    for (Element* lever : setup.levers) {
        if (!lever->focused) offset(lever, -springBack * Time::deltaTime);
    }
    float open = 0;
    for (size_t k = 0; k < charges.size(); ++k) {
        const float gain = std::max(0.0f, strokeGain * (setup.levers[k]->current - before[k]));
        if (isUpdate()) charges[k] -= leak * Time::deltaTime;
        // A lever at 0.45 that gets a whole stroke stops at 0.5 instead of 0.6, so one lever
        // cannot make up for another.
        charges[k] = std::clamp(charges[k] + gain, 0.0f, share);
        open += charges[k];
    }
    // The door has no movement of its own: it stands at the sum, so two full levers open it to 1.
    setup.door->current = open;
}

}  // namespace hx
