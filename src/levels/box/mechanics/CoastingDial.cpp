/*
 * Keeps a speed that presses raise and friction lowers, and turns the dial, and the gauge if there
 * is one, by it on each update. The button is processed before the start mark is checked, so it
 * goes in anywhere.
 */
#include "levels/box/mechanics/CoastingDial.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {

CoastingDial::CoastingDial(Setup given) : setup(std::move(given)), button(setup.button) {
    setHotspots(setup.dial, setup.marks, {.circular = true});
    setToHotspot(setup.dial, setup.start);
}

PuzzleState CoastingDial::state() const {
    if (setup.gauge) return PuzzleState::inTenths(setup.gauge->slider->current);
    return {getHotspot(setup.dial) == setup.goal && speed == 0 ? 1 : 0};
}

PuzzleState CoastingDial::process() {
    const PuzzleState now = state();
    if (button.process(!now.solved) && (!setup.kicksAtStart || getHotspot(setup.dial) == setup.start)) {
        speed += setup.kick;
    }
    if (isUpdate()) {
        // The clamp ends at exactly 0, which state() compares with. At friction 1, a kick of 1
        // from rest lasts a second and turns the dial about half a turn.
        speed = std::clamp(speed - setup.friction * Time::deltaTime, 0.0f, setup.topSpeed);
        if (!now.solved) speed = std::max(speed, setup.leastSpeed);
        offset(setup.dial, speed * Time::deltaTime);
        if (setup.gauge && speed > setup.gauge->above) {
            offset(setup.gauge->slider, speed * setup.gauge->rate * Time::deltaTime);
        }
    }
    return now;
}

}  // namespace hx
