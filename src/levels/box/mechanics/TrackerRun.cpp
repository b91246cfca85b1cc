#include "levels/box/mechanics/TrackerRun.h"

#include "boxgame/BoxAudio.h"
#include "engine/core/Time.h"
#include "game/GameDragSounds.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 20;

}  // namespace

TrackerRun::TrackerRun(Setup given) : setup(std::move(given)) {
    glow({setup.light, setup.baseLight});
    expandButtonCollision(setup.button);
}

PuzzleState TrackerRun::process() {
    Element* tracker = setup.tracker;
    const auto state = PuzzleState::inTenths(tracker->current);
    if (!isUpdate()) return state;
    moveKillers();
    if (!state.solved && isCaught()) throwBack();
    if (setup.button->focused) offset(tracker, setup.speed * Time::deltaTime);
    GameDragSounds::syncToDraggedSoundElements(tracker, tracker->current);
    moveButton(state.solved);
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
    play(setup.button, {.speed = buttonSpeed, .target = 0});
    setup.button->focused = false;
    BoxAudio::PlayErrorSound();
}

void TrackerRun::moveButton(bool solved) const {
    Element* button = setup.button;
    const bool canReturn = setup.buttonTurnsBack ? !isAtStart(button) : isAtEnd(button) && !button->animating;
    if (button->focused && isAtStart(button) && !solved) play(button, {.speed = buttonSpeed});
    if (!button->focused && canReturn) play(button, {.speed = buttonSpeed, .target = 0});
    setup.light->current = setup.baseLight->current = button->current;
}

}  // namespace hx
