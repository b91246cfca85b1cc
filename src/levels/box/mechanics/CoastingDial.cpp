#include "levels/box/mechanics/CoastingDial.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {

CoastingDial::CoastingDial(Setup given) : setup(std::move(given)), button(setup.button) {
    setHotspots(setup.dial, setup.marks, {.circular = true});
    setToHotspot(setup.dial, setup.start);
}

PuzzleState CoastingDial::process() {
    const PuzzleState state{getHotspot(setup.dial) == setup.goal && speed == 0 ? 1 : 0};
    if (button.process(!state.solved)) speed += setup.kick;
    if (isUpdate()) {
        speed = std::clamp(speed - setup.friction * Time::deltaTime, 0.0f, setup.topSpeed);
        offset(setup.dial, speed * Time::deltaTime);
    }
    return state;
}

}  // namespace hx
