/*
 * Drives one row of buttons in a fixed order: levers move first, then the doors, then presses are
 * judged, and last a wrong press is undone. `done` is both the number of right presses and the
 * place of the button due next, and `locked` shuts out further presses until the row is released.
 */
#include "levels/box/twoplayer/CrossedDoors.h"

#include "engine/core/Time.h"

namespace hx {

CrossedDoors::Stop CrossedDoors::stopOf(float current) {
    if (static_cast<double>(current) >= 0.7) return High;
    return current >= 0.3f ? Middle : Low;
}

CrossedDoors::CrossedDoors(Setup given) : setup(std::move(given)) {
    for (const ElementList& lights : setup.lights) glow(lights);
}

bool CrossedDoors::process() {
    const float dt = Time::deltaTime;
    for (Element* lever : setup.levers) {
        if (lever->focused) {
            dragLinear(lever);
        } else {
            // Unheld levers rise toward 1, so at rest they read as High.
            offset(lever, setup.springSpeed * dt);
        }
    }
    for (const Door& door : setup.doors) {
        // A door set to Middle opens while its lever is at 0.5 and closes again once it reaches
        // 0.75.
        const bool opens = stopOf(setup.otherLevers[static_cast<size_t>(door.lever)]->current) == door.opensAt;
        offset(door.door, (opens ? setup.doorSpeed : -setup.doorSpeed) * dt);
    }
    bool changed = false;
    if (!locked) {
        // Every button pressed in this event counts, in the order of the row.
        for (size_t place = 0; place < setup.buttons.size(); ++place) {
            if (!pressed(setup.buttons[place]) || isAtStart(setup.covers[place])) continue;
            pressedAt = place;
            press(place, -1);
            // With `done` at 2 only place 2 is right, and pressing place 1 again is wrong. The
            // count moves within the loop, so places 0 and 1 pressed in one event both count.
            if (static_cast<int>(place) == done) {
                ++done;
                changed = true;
            } else {
                locked = true;
            }
        }
    }
    // The old count stands until the wrong button is fully down, and only then is the change
    // reported.
    if (locked && isAtEnd(setup.buttons[pressedAt])) {
        for (size_t place = 0; place < setup.buttons.size(); ++place) press(place, 0);
        done = 0;
        locked = false;
        changed = true;
    }
    return changed;
}

void CrossedDoors::press(size_t place, int target) const {
    play(setup.buttons[place], {.speed = setup.pressSpeed, .target = target});
    for (Element* light : setup.lights[place]) play(light, {.speed = setup.pressSpeed, .target = target});
}

}  // namespace hx
