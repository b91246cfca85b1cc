/*
 * Winds a mask while a button is held, lets it run back afterwards, and takes button presses at
 * set marks of its turn. The state is read before this event's presses count.
 */
#include "levels/box/mechanics/WoundMask.h"

#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
/// Within this of its start, the mask has come home.
constexpr float home = 0.01f;

}  // namespace

WoundMask::WoundMask(Setup given) : setup(std::move(given)) {
    setHotspots(setup.mask, setup.marks, {.circular = true});
    glow(setup.buttons);
}

PuzzleState WoundMask::process() {
    const PuzzleState state{counted, static_cast<int>(setup.buttons.size())};
    if (winder.process(!state.solved && getHotspot(setup.mask) == 0) == HoldButton::Move::In) turns = 0;
    if (isUpdate()) turnMask();
    const int mark = getHotspot(setup.mask);
    for (size_t i = 0; i < setup.buttons.size(); ++i) {
        Element* button = setup.buttons[i].button;
        button->usable = mark == setup.buttonMarks[i];
        if (spring(button, pressSpeed, isAtStart(button) && !state.solved)) {
            // The mark is compared, not the button, so buttons that share a mark can stand in for
            // each other.
            counted = mark == setup.buttonMarks[counted] ? counted + 1 : 0;
        }
        follow(setup.buttons[i]);
    }
    return state;
}

void WoundMask::turnMask() {
    float& turn = setup.mask->current;
    if (winder.isHeld()) {
        turn = moveTowards(turn, 1.0f, setup.windSpeed * Time::deltaTime);
        if (turn == 1) {
            turn = 0;
            // The count stops at the last entry of unwindSpeeds: with four speeds it goes no
            // higher than 3.
            turns = std::min(turns + 1, static_cast<int>(setup.unwindSpeeds.size()) - 1);
            keptTurn = true;
        }
        if (turn > setup.keepsTurnFor) keptTurn = false;
    } else {
        turn = moveTowards(turn, 0.0f, setup.unwindSpeeds[turns] * Time::deltaTime);
        if (turn < home && keptTurn) {
            keptTurn = false;
            // On the circle 1 is the same place as 0, so the mask runs down once more without a
            // visible jump.
            turn = 1;
        }
    }
    DragSounds::syncToDraggedSoundElements(setup.mask, turn);
}

}  // namespace hx
