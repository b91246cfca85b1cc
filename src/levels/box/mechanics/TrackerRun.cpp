#include "levels/box/mechanics/TrackerRun.h"

#include "boxgame/BoxAudio.h"
#include "engine/core/Time.h"
#include "game/GameDragSounds.h"

namespace hx {

TrackerRun::TrackerRun(Setup given) : setup(std::move(given)) {
    expandButtonCollision(setup.button.button.button);
}

PuzzleState TrackerRun::process() {
    Element* tracker = setup.tracker;
    const auto state = PuzzleState::inTenths(tracker->current);
    if (!isUpdate()) return state;
    moveKillers();
    if (!state.solved && isCaught()) throwBack();
    if (button.isTouched()) {
        offset(tracker, setup.speed * Time::deltaTime);
    } else if (!state.solved) {
        offset(tracker, -setup.backRate * Time::deltaTime);
    }
    GameDragSounds::syncToDraggedSoundElements(tracker, tracker->current);
    button.process(!state.solved);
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
    const auto meets = [&](const Element* killer) { return closeEnough(getPosition(killer), prey, reach); };
    return std::ranges::any_of(setup.killers,
                               [&](const ElementList& pack) { return std::ranges::any_of(pack, meets); });
}

void TrackerRun::throwBack() const {
    setup.tracker->current = 0;
    button.throwOut();
    if (!setup.silent) BoxAudio::PlayErrorSound();
}

}  // namespace hx
