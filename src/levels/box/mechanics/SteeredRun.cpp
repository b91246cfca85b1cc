/*
 * Runs a tracker along a line while the player holds a lever, and sends it back to the start when
 * a killer comes close. Holding the lever drives the button in, and the tracker and killers
 * advance only while it is fully in. The tracker's `current` is both its progress and its place
 * between foot and head.
 */
#include "levels/box/mechanics/SteeredRun.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {

SteeredRun::SteeredRun(Setup given) : setup(std::move(given)) {
    glow(setup.button);
    setup.button.button->usable = false;
    setup.lever->current = 0.5f;
}

PuzzleState SteeredRun::process() {
    const auto state = PuzzleState::inTenths(setup.tracker->current);
    // Comes before the early return, so that the button still comes out when the lever is let go
    // after the solution.
    pressButton(state.solved);
    if (state.solved) return state;
    dragLinear(setup.lever);
    if (!isUpdate()) return state;
    run();
    placeTracker();
    return state;
}

void SteeredRun::pressButton(bool solved) const {
    Element* button = setup.button.button;
    if (setup.lever->focused && isAtStart(button) && !solved) {
        play(button, {.speed = setup.buttonSpeed});
    } else if (!setup.lever->focused && isAtEnd(button)) {
        play(button, {.speed = setup.buttonSpeed, .target = 0});
    }
    follow(setup.button);
}

void SteeredRun::run() const {
    const Vec3 prey = getPosition(setup.tracker);
    for (Element* killer : setup.killers) {
        if (isAtEnd(killer)) killer->current = 0;
        if (closeEnough(getPosition(killer), prey, reach)) throwBack();
    }
    if (!isAtEnd(setup.button.button)) return;
    offset(setup.tracker, setup.speed * Time::deltaTime);
    for (size_t k = 0; k < setup.killers.size(); ++k) {
        // Killer 0 runs at `killerSpeed`, and killer 2 at that plus two steps.
        offset(setup.killers[k], (setup.killerSpeed + setup.killerStep * static_cast<float>(k)) * Time::deltaTime);
    }
}

void SteeredRun::throwBack() const {
    setup.tracker->current = 0;
    // Letting go of the lever also brings the button back out, which stops the run.
    setup.lever->focused = false;
    for (Element* killer : setup.killers) killer->current = 0;
}

void SteeredRun::placeTracker() const {
    const Vec3 foot = setup.foot->gameObject->position(), head = setup.head->gameObject->position();
    setup.tracker->gameObject->setPosition(foot + (head - foot) * setup.tracker->current);
}

}  // namespace hx
