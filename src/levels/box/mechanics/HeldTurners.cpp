/*
 * Turns each dial by the button of the same index and opens the release button once the dials are
 * right. The state is read first in each event, and it decides whether the buttons may still go
 * in. The dials move last and only in updates, so the release button judges them as the event
 * before left them.
 */
#include "levels/box/mechanics/HeldTurners.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float settleSpeed = 1;

}  // namespace

HeldTurners::HeldTurners(Setup given) : setup(std::move(given)) {
    holds.reserve(setup.holds.size());
    for (const ButtonGroup& hold : setup.holds)
        holds.emplace_back(HoldButton::Setup{.button = hold, .speed = setup.speed});
    for (Element* dial : setup.dials) setHotspots(dial, setup.stops, {.circular = true, .snapSpeed = settleSpeed});
    glow(setup.release);
}

bool HeldTurners::anyTouched() const {
    return std::ranges::any_of(holds, [](const HoldButton& hold) { return hold.isTouched(); });
}

bool HeldTurners::onTargets() const {
    for (size_t k = 0; k < setup.dials.size(); ++k) {
        // Compares stops, not exact positions, so a dial that is still settling can already count.
        if (getHotspot(setup.dials[k]) != setup.targets[k]) return false;
    }
    return true;
}

PuzzleState HeldTurners::process() {
    Element* release = setup.release.button;
    // The release button's own position is the puzzle's state, so there is no separate flag to
    // keep in step with it.
    const PuzzleState state{getHotspot(release) == 1 ? 1 : 0, 1};
    for (HoldButton& hold : holds) hold.process(!state.solved);
    // Set anew in each event: touching a hold button, even one that no longer goes in, shuts the
    // release button again.
    release->usable = onTargets() && !anyTouched();
    if (pressed(release) && isAtStart(release) && !state.solved) play(release, {.speed = setup.speed});
    follow(setup.release);
    if (isFinished(setup.puzzle)) {
        for (const ButtonGroup& hold : setup.holds) lock(hold.button);
        lock(release);
    }
    if (isUpdate()) turn();
    return state;
}

// A held button turns its dial even once the puzzle is solved, when it no longer goes in.
void HeldTurners::turn() const {
    for (size_t k = 0; k < setup.dials.size(); ++k) {
        Element* dial = setup.dials[k];
        if (holds[k].isTouched()) {
            // Snapping is off during the turn, as it would pull the dial back towards a stop;
            // letting go turns it on again.
            dial->hotspotSnapSpeed = 0;
            offset(dial, setup.rates[k] * Time::deltaTime);
            DragSounds::syncToDraggedSoundElements(dial, dial->current);
        } else {
            dial->hotspotSnapSpeed = settleSpeed;
        }
    }
}

}  // namespace hx
