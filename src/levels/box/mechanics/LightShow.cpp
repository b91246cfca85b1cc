#include "levels/box/mechanics/LightShow.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float buttonSpeed = 20;
constexpr float beatsPerSecond = 2;
constexpr float fadeSpeed = 4;

}  // namespace

LightShow::LightShow(Setup given) : setup(std::move(given)) {
    glow(setup.button);
    glow(setup.lamps);
}

void LightShow::process() {
    runClock();
    follow(setup.button);

    const auto beat = static_cast<size_t>(counter);
    const Element* lit = counter > 0 && beat < setup.order.size() ? setup.lamps[setup.order[beat]].get() : nullptr;
    for (Element* lamp : setup.lamps) {
        lamp->current = moveTowards(lamp->current, lamp == lit ? 1.f : 0.f, fadeSpeed * Time::deltaTime);
    }
}

void LightShow::runClock() {
    Element* button = setup.button.button;
    if (pressed(button) && isAtStart(button)) {
        play(button, {.speed = buttonSpeed});
        counter = 0;
    }
    if (!isUpdate() || !isAtEnd(button)) return;
    counter += beatsPerSecond * Time::deltaTime;
    // The show ends with one dark beat.
    if (counter > static_cast<float>(setup.order.size() + 1)) {
        play(button, {.speed = buttonSpeed, .target = 0});
        counter = 0;
    }
}

}  // namespace hx
