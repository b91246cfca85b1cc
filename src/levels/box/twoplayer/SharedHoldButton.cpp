/*
 * Moves a held button in and out, by a step on each event or by an animation. process() first
 * tries to claim the touch, then picks between going in, coming back and staying put, and
 * mayReturn() settles the way back by who owns the button.
 */
#include "levels/box/twoplayer/SharedHoldButton.h"

#include "engine/core/Time.h"

namespace hx {

SharedHoldButton::SharedHoldButton(Setup given) : setup(std::move(given)) {
    glow(setup.lights);
}

SharedHoldButton::Move SharedHoldButton::process() {
    Element* button = setup.button;
    Move move = Move::None;
    const bool claimed = touch(button);
    // Gliding reads neither `pressesFromStart` nor `returnsFromEnd`; the animated way does not
    // read `fingerHolds`.
    if (setup.travel == Travel::Glide) {
        const bool pushing = claimed || (setup.fingerHolds && button->focused);
        click.process(button, pushing);
        if (pushing) {
            offset(button, setup.speed * Time::deltaTime);
            move = Move::In;
        } else if (mayReturn()) {
            offset(button, -setup.speed * Time::deltaTime);
            move = Move::Out;
        }
    } else if (claimed) {
        if (!setup.pressesFromStart || isAtStart(button)) {
            play(button, {.speed = setup.speed});
            move = Move::In;
        }
    } else if (!button->focused && (setup.returnsFromEnd ? isAtEnd(button) : !isAtStart(button)) && mayReturn()) {
        play(button, {.speed = setup.speed, .target = 0});
        move = Move::Out;
    }
    // Copied on every event, even when the answer is None, so the lights also follow moves that
    // come from the partner's device.
    for (Element* light : setup.lights) light->current = button->current;
    return move;
}

bool SharedHoldButton::mayReturn() const {
    const Element* button = setup.button;
    switch (setup.returns) {
        case Returns::Own: return button->owner == Owner::You;
        case Returns::OwnUnlocked: return button->owner == Owner::You && button->usable;
        // Rules out only the partner, so a button with no owner comes back too.
        case Returns::AllButPartners: return button->owner != Owner::Somebody;
    }
    return false;
}

}  // namespace hx
