#include "levels/box/mechanics/LitPresses.h"

namespace hx {
namespace {

constexpr float pressSpeed = 30;
constexpr float lightingSpeed = 10;
constexpr float fadingSpeed = 20;
/// How long a light stays on once it is fully lit.
constexpr float onSeconds = 1;

}  // namespace

LitPresses::LitPresses(Setup given) : setup(std::move(given)) {
    glow(setup.buttons);
    glow(setup.lights);
}

PuzzleState LitPresses::process() {
    const PuzzleState state{pattern, static_cast<int>(setup.patterns.size())};
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        Element* button = setup.buttons[i].button;
        if (pressed(button) && isAtStart(button) && !state.solved) {
            play(button, {.speed = pressSpeed});
            press(i);
        }
        if (isAtEnd(button)) play(button, {.speed = pressSpeed, .target = 0});
    }
    follow(setup.buttons);
    if (!state.solved) showPattern();
    return state;
}

void LitPresses::press(int button) {
    if (!isLit(button)) {
        hits = 0;
        return;
    }
    if (++hits < std::ssize(setup.patterns[pattern])) return;
    ++pattern;
    hits = 0;
    next = 0;
}

bool LitPresses::isLit(int button) const {
    for (size_t light = 0; light < setup.lights.size(); ++light) {
        // Coming on, on, or going out.
        if (setup.owners[light] == button && !isAtStart(setup.lights[light])) return true;
    }
    return false;
}

void LitPresses::showPattern() {
    const auto& lights = setup.lights;
    if (pattern == std::ssize(setup.patterns)) {
        // The show ends with every light out.
        for (Element* light : lights) {
            if (!isAtStart(light) && !light->animating) play(light, {.speed = fadingSpeed, .target = 0});
        }
        return;
    }
    if (std::ranges::any_of(lights, [](const Element* light) { return light->animating; })) return;
    if (std::ranges::all_of(lights, [](const Element* light) { return isAtStart(light); })) {
        const Table<int>& shown = setup.patterns[pattern];
        play(lights[shown[next]], {.speed = lightingSpeed, .target = 1});
        next = (next + 1) % shown.size();
        return;
    }
    for (Element* light : lights) play(light, {.speed = fadingSpeed, .delay = onSeconds, .target = 0});
}

}  // namespace hx
