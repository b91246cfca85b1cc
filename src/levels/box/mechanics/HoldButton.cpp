/*
 * Drives one button from the finger's focus: in from rest, and out once let go.
 */
#include "levels/box/mechanics/HoldButton.h"

namespace hx {

HoldButton::HoldButton(Setup given) : setup(std::move(given)) {
    glow(setup.button);
}

HoldButton::Move HoldButton::process(bool live) {
    Element* button = setup.button.button;
    follow(setup.button);
    if (button->focused) {
        if (!live || !isAtStart(button) || button->animating) return Move::None;
        play(button, {.speed = setup.speed});
        return Move::In;
    }
    // Without turnsBack, a quick tap first goes all the way in and only then answers Out. Being
    // live does not matter here, so a button that is in still comes out.
    const bool canReturn = setup.turnsBack ? !isAtStart(button) : isAtEnd(button) && !button->animating;
    if (!canReturn) return Move::None;
    play(button, {.speed = setup.speed, .target = 0});
    return Move::Out;
}

void HoldButton::throwOut() const {
    play(setup.button.button, {.speed = setup.speed, .target = 0});
    // Without this, the finger would still count as being on the button.
    setup.button.button->focused = false;
}

}  // namespace hx
