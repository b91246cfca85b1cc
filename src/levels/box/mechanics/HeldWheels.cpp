#include "levels/box/mechanics/HeldWheels.h"

#include "engine/core/Time.h"
#include "game/GameDragSounds.h"

namespace hx {
namespace {

constexpr float stepSeconds = 1;
constexpr float turnSpeed = 3;
constexpr float pressSpeed = 20;

}  // namespace

HeldWheels::HeldWheels(Setup given) : setup(std::move(given)) {
    setHotspots(setup.lever, static_cast<int>(setup.wheels.size()), {.snapSpeed = 1});
    for (size_t k = 0; k < setup.wheels.size(); ++k) {
        setHotspots(setup.wheels[k], places, {.circular = true, .snapSpeed = 0});
        setToHotspot(setup.wheels[k], setup.start[k]);
    }
    glow(setup.button);
}

PuzzleState HeldWheels::process() {
    const PuzzleState state =
        PuzzleState::counting(setup.wheels.size(), [&](int k) { return getHotspot(setup.wheels[k]) == 0; });
    const int holding = held();
    step(state.solved);
    dragLinear(setup.lever);
    Element* button = setup.button.button;
    if (setup.lever->focused || (pressed(button) && isAtEnd(button))) {
        play(button, {.speed = pressSpeed, .target = 0});
    } else if (pressed(button) && isAtStart(button) && !state.solved) {
        play(button, {.speed = pressSpeed});
    }
    follow(setup.button);
    sound(holding);
    return state;
}

int HeldWheels::held() const {
    return isAtEnd(setup.button.button) ? getHotspot(setup.lever) : -1;
}

void HeldWheels::step(bool solved) {
    if (solved || Time::now() - lastStep <= stepSeconds) return;
    lastStep = Time::now();
    const int holding = held();
    for (int k = 0; k < std::ssize(setup.wheels); ++k) {
        if (k == holding) continue;
        Element* wheel = setup.wheels[k];
        play(wheel, {.speed = turnSpeed, .target = (getHotspot(wheel) + 1) % places});
    }
}

void HeldWheels::sound(int holding) const {
    if (!isInView(setup.camera)) return;
    for (int k = 0; k < std::ssize(setup.wheels); ++k) {
        if (k == holding) continue;
        GameDragSounds::syncToDraggedSoundElements(setup.wheels[k], setup.wheels[k]->current);
        return;
    }
}

}  // namespace hx
