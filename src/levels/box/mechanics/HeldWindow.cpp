/*
 * Keeps one closing time that decides whether the pressed buttons may stay in. While the timer is
 * held, that time is pushed ahead in each event; once it has passed, every button that is fully in
 * is sent out. The state is counted first, so buttons that are all in at once stay in.
 */
#include "levels/box/mechanics/HeldWindow.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float bulbSpeed = 1;

}  // namespace

HeldWindow::HeldWindow(Setup given) : setup(std::move(given)) {
    glow(setup.buttons);
    glow(setup.bulbs);
    glow(setup.timer);
}

bool HeldWindow::isOpen() const {
    return Time::now() < closesAt;
}

PuzzleState HeldWindow::process() {
    const auto state =
        PuzzleState::counting(setup.buttons.size(), [&](int k) { return isAtEnd(setup.buttons[k].button); });
    for (size_t k = 0; k < setup.buttons.size(); ++k) {
        Element* button = setup.buttons[k].button;
        if (pressed(button) && isAtStart(button) && !state.solved) play(button, {.speed = pressSpeed});
        follow(setup.buttons[k]);
        float& bulb = setup.bulbs[k]->current;
        // Bulbs fade rather than switch, taking a second from dark to full.
        bulb = moveTowards(bulb, isOpen() ? 1.0f : 0.0f, bulbSpeed * Time::deltaTime);
    }
    if (!state.solved && Time::now() > closesAt) {
        for (const ButtonGroup& group : setup.buttons) {
            if (isAtEnd(group.button)) play(group.button, {.speed = pressSpeed, .target = 0});
        }
    }
    processTimer(state.solved);
    return state;
}

void HeldWindow::processTimer(bool solved) {
    Element* timer = setup.timer.button;
    // The timer goes in under the finger, before it is let go.
    if (timer->focused && isAtStart(timer) && !solved) {
        play(timer, {.speed = pressSpeed});
        pressedAt = Time::now();
    } else if (!timer->focused && isAtEnd(timer)) {
        play(timer, {.speed = pressSpeed, .target = 0});
    }
    // Pressed at 10 and let go at 13, the timer closes the window at 16. It is already open during
    // the hold.
    if (timer->focused) closesAt = Time::now() + (Time::now() - pressedAt);
    follow(setup.timer);
}

}  // namespace hx
