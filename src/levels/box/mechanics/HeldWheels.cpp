/*
 * Steps the wheels on a shared clock, leaving out the one that the levers and the button pick. The
 * state is counted before the step, so no wheel is sent on from a solved position. Which wheel is
 * held is never stored: it is read from the levers whenever the button is fully in.
 */
#include "levels/box/mechanics/HeldWheels.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float stepSeconds = 1;
constexpr float turnSpeed = 3;
constexpr float pressSpeed = 20;

}  // namespace

HeldWheels::HeldWheels(Setup given)
    : setup(std::move(given)), levers(setup.pickLevers.empty() ? ElementList{setup.lever} : setup.pickLevers) {
    // A single lever needs a stop for each wheel, while a pick lever is one binary digit and needs
    // two.
    const int stops = setup.pickLevers.empty() ? static_cast<int>(setup.wheels.size()) : 2;
    for (Element* lever : levers) setHotspots(lever, stops, {.snapSpeed = 1});
    for (size_t k = 0; k < setup.wheels.size(); ++k) {
        setHotspots(setup.wheels[k], places, {.circular = true, .snapSpeed = 0});
        setToHotspot(setup.wheels[k], setup.start[k]);
    }
    glow(setup.button);
}

PuzzleState HeldWheels::process() {
    const PuzzleState state =
        PuzzleState::counting(setup.wheels.size(), [&](int k) { return getHotspot(setup.wheels[k]) == 0; });
    // Taken before the levers and the button move, so the sound leaves out the same wheel as the
    // step does.
    const int holding = held();
    step(state.solved);
    for (Element* lever : levers) dragLinear(lever);
    Element* button = setup.button.button;
    const bool leverHeld = std::ranges::any_of(levers, [](const Element* lever) { return lever->focused; });
    // Touching any lever throws the button out, so the pick cannot change while a wheel is held.
    if (leverHeld || (pressed(button) && isAtEnd(button))) {
        play(button, {.speed = pressSpeed, .target = 0});
    } else if (pressed(button) && isAtStart(button) && !state.solved) {
        play(button, {.speed = pressSpeed});
    }
    follow(setup.button);
    sound(holding);
    return state;
}

int HeldWheels::held() const {
    if (!isAtEnd(setup.button.button)) return -1;
    int wheel = 0;
    // Reads the highest digit first: levers at 1, 0, 1 give 1, then 2, then 5. A single lever just
    // gives its stop.
    for (int k = std::ssize(levers) - 1; k >= 0; --k)
        wheel = wheel * (setup.pickLevers.empty() ? 1 : 2) + getHotspot(levers[k]);
    return wheel;
}

void HeldWheels::step(bool solved) {
    if (solved || Time::now() - lastStep <= stepSeconds) return;
    lastStep = Time::now();
    const int holding = held();
    for (int k = 0; k < std::ssize(setup.wheels); ++k) {
        if (k == holding) continue;
        Element* wheel = setup.wheels[k];
        // The places wrap, so a wheel at place 3 goes on to its home at 0.
        play(wheel, {.speed = turnSpeed, .target = (getHotspot(wheel) + 1) % places});
    }
}

void HeldWheels::sound(int holding) const {
    if (!isInView(setup.camera)) return;
    for (int k = 0; k < std::ssize(setup.wheels); ++k) {
        // The first wheel that turns sounds for all of them.
        if (k == holding) continue;
        DragSounds::syncToDraggedSoundElements(setup.wheels[k], setup.wheels[k]->current);
        return;
    }
}

}  // namespace hx
