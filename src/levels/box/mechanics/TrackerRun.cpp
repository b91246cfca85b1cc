/*
 * Moves a tracker along its clip while a button is held, and puts it back at 0 when a killer comes
 * near. The state is read first, and other than update events go no further. An update moves the
 * loops, tests for a catch, moves the pushed part and then the tracker, so a catch is judged on
 * where the tracker stood after the last update.
 */
#include "levels/box/mechanics/TrackerRun.h"

#include "boxgame/BoxAudio.h"
#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {

TrackerRun::TrackerRun(Setup given) : setup(std::move(given)) {
    expandButtonCollision(setup.button.button.button);
    if (setup.pushed) {
        pushButton.emplace(setup.pushed->button);
        expandButtonCollision(setup.pushed->button.button.button);
    }
}

// Blends from the start speed to the end speed by the tracker's place: from 0.2 to 0.1, a tracker
// half way runs at 0.15.
float TrackerRun::speedHere() const {
    if (!setup.endSpeed) return setup.speed;
    return setup.speed + (*setup.endSpeed - setup.speed) * setup.tracker->current;
}

PuzzleState TrackerRun::process() {
    Element* tracker = setup.tracker;
    const auto state = PuzzleState::inTenths(tracker->current);
    if (!isUpdate()) return state;
    moveKillers();
    // A tracker at its start has nowhere to be thrown back to.
    if (!state.solved && tracker->current > 0 && isCaught()) throwBack();
    if (setup.pushed && !state.solved) {
        const Pushed& pushed = *setup.pushed;
        // The constructor fills pushButton exactly when the setup has a pushed part, so it can be
        // read here without a test of its own.
        offset(pushed.part, (pushButton->isTouched() ? pushed.push : -pushed.creep) * Time::deltaTime);
    }
    const float speed = speedHere();
    if (button.isTouched()) {
        offset(tracker, speed * Time::deltaTime);
    } else if (!state.solved) {
        // A share above 0 takes the place of backRate: half of a speed of 0.2 slides back 0.1 of
        // the clip per second. Once solved, nothing pulls the tracker back from its end.
        offset(tracker, -(setup.backShare > 0 ? setup.backShare * speed : setup.backRate) * Time::deltaTime);
    }
    DragSounds::syncToDraggedSoundElements(tracker, tracker->current);
    button.process(!state.solved);
    if (pushButton) pushButton->process(!state.solved);
    return state;
}

void TrackerRun::moveKillers() const {
    for (const Loop& loop : setup.loops) {
        for (Element* part : loop.parts) {
            offset(part, loop.speed * Time::deltaTime);
            if (isAtEnd(part)) part->current = 0;
        }
    }
}

bool TrackerRun::isCaught() const {
    const Vec3 prey = getPosition(setup.marker ? setup.marker : setup.tracker);
    const float reach = setup.reach * HexcrateUtils::arMoveSpeedScale;
    const auto meets = [&](const Element* killer) { return closeEnough(getPosition(killer), prey, reach); };
    return std::ranges::any_of(setup.killers,
                               [&](const ElementList& pack) { return std::ranges::any_of(pack, meets); });
}

// The tracker jumps rather than slides, and process() goes on in the same update, so speedHere()
// then gives the start speed.
void TrackerRun::throwBack() const {
    setup.tracker->current = 0;
    button.throwOut();
    if (!setup.silent) BoxAudio::PlayErrorSound();
}

}  // namespace hx
