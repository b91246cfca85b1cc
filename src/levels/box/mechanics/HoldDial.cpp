/*
 * Moves a dial by its button and compares the releases on each stop with those wanted. A release
 * is counted before the dial moves, at the stop it had reached, and the totals are checked
 * afterwards in the same event.
 */
#include "levels/box/mechanics/HoldDial.h"

#include <numeric>

#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {

HoldDial::HoldDial(Setup given) : setup(std::move(given)), counts(setup.wanted.size(), 0) {
    setHotspots(setup.dial, setup.stops);
}

PuzzleState HoldDial::process() {
    if (isUpdate()) {
        const bool live = !setup.locksWhenFinished || !isFinished(setup.puzzle);
        if (button.process(live) == HoldButton::Move::Out) count();
        // Tested after the release, so the dial still climbs in the step that lets go.
        const float speed = button.isFullyIn() ? setup.climbSpeed : -setup.returnSpeed;
        offset(setup.dial, speed * Time::deltaTime);
        DragSounds::syncToDraggedSoundElements(setup.dial, setup.dial->current);
    }
    follow(setup.button.button);

    for (size_t k = 0; k < counts.size(); ++k) {
        // With 1 and 2 wanted, a second release on the first stop clears everything, itself
        // included.
        if (counts[k] > setup.wanted[k]) std::ranges::fill(counts, 0);
    }
    const int total = std::accumulate(setup.wanted.begin(), setup.wanted.end(), 0);
    // With nothing wanted, the total is 1, so the state stays at 0 of 1.
    return {std::accumulate(counts.begin(), counts.end(), 0), std::max(total, 1)};
}

void HoldDial::count() {
    const int stop = getHotspot(setup.dial);
    // Stop 0 has no count, so stop 1 uses index 0.
    if (stop > 0 && stop <= std::ssize(counts)) ++counts[stop - 1];
}

}  // namespace hx
