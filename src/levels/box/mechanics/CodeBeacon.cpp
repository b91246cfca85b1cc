/*
 * Turns a dial while its button is fully in and plays the lamp at the nearest stop to its digit of
 * the code, all others to 0.
 */
#include "levels/box/mechanics/CodeBeacon.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float switchSpeed = 20;

}  // namespace

CodeBeacon::CodeBeacon(Setup given) : setup(std::move(given)) {
    // Five lamps give six stops; at stop 5 no lamp index matches, so all are dark.
    setHotspots(setup.dial, static_cast<int>(setup.leds.size()) + 1, {.circular = true});
    glow(setup.leds);
}

void CodeBeacon::process() {
    if (!isUpdate()) return;
    button.process(!setup.locksWhenFinished || !isFinished(setup.puzzle));
    if (button.isFullyIn()) offset(setup.dial, setup.turnSpeed * Time::deltaTime);
    const int stop = getHotspot(setup.dial);
    for (int i = 0; i < std::ssize(setup.leds); ++i) {
        play(setup.leds[i], {.speed = switchSpeed, .target = i == stop ? setup.code[i] : 0});
    }
}

}  // namespace hx
