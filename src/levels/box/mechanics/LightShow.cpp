/*
 * Counts beats on Update events while the button is fully in, then fades each lamp towards lit or
 * dark by the beat that the count has reached.
 */
#include "levels/box/mechanics/LightShow.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 20;

}  // namespace

LightShow::LightShow(Setup given) : setup(std::move(given)) {
    glow(setup.button);
    glow(setup.lamps);
}

void LightShow::process(bool live) {
    runClock(live);
    follow(setup.button);
    if (setup.fadesOnUpdate && !isUpdate()) return;

    const auto beat = static_cast<size_t>(counter);
    // The whole part of the count picks the beat: 1.4 gives the second entry of `order`. At 0, and
    // in the dark beat past the last entry, no lamp is picked and all fade out.
    const Element* lit = counter > 0 && beat < setup.order.size() ? setup.lamps[setup.order[beat]].get() : nullptr;
    for (Element* lamp : setup.lamps) {
        lamp->current = moveTowards(lamp->current, lamp == lit ? 1.f : 0.f, setup.fadeSpeed * Time::deltaTime);
    }
}

void LightShow::runClock(bool live) {
    Element* button = setup.button.button;
    if (live && pressed(button) && isAtStart(button)) {
        play(button, {.speed = buttonSpeed});
        counter = 0;
    }
    if (!isUpdate() || !isAtEnd(button)) return;
    counter += Time::deltaTime / setup.secondsPerBeat;
    // Three beats of half a second end after 2 seconds with the dark beat, and after 1.5 without
    // it.
    if (counter > static_cast<float>(setup.order.size() + (setup.endsDark ? 1 : 0))) {
        play(button, {.speed = buttonSpeed, .target = 0});
        counter = 0;
    }
}

}  // namespace hx
