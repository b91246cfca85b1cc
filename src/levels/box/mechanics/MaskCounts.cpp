#include "levels/box/mechanics/MaskCounts.h"

#include <numeric>

#include "engine/core/Time.h"
#include "game/GameDragSounds.h"

namespace hx {
namespace {

constexpr float winderSpeed = 20;
constexpr float counterSpeed = 40;
constexpr float forwardSpeed = 0.5f;
constexpr float creepSpeed = 0.1f;
constexpr float ledSpeed = 10;

}  // namespace

MaskCounts::MaskCounts(Setup given) : setup(std::move(given)), counts(setup.maxima.size()) {
    setHotspots(setup.mask, static_cast<int>(counts.size()), {.circular = true});
    glow(setup.winder.lights);
    glow(setup.counter.lights);
    glow(setup.leds);
}

PuzzleState MaskCounts::process() {
    const PuzzleState before{std::reduce(counts.begin(), counts.end()), static_cast<int>(setup.leds.size())};
    hold(setup.winder, winderSpeed, !before.solved);
    if (isUpdate()) turnMask();
    if (hold(setup.counter, counterSpeed, !before.solved)) {
        const int position = getHotspot(setup.mask);
        counts[position] = (counts[position] + 1) % (setup.maxima[position] + 1);
    }
    if (isUpdate()) showCounts();
    return before;
}

bool MaskCounts::hold(const Control& control, float speed, bool takesPresses) {
    Element* button = control.button;
    const bool begins = button->focused && isAtStart(button) && !button->animating && takesPresses;
    if (begins) play(button, {.speed = speed});
    if (!button->focused && isAtEnd(button) && !button->animating) play(button, {.speed = speed, .target = 0});
    for (Element* light : control.lights) light->current = button->current;
    return begins;
}

void MaskCounts::turnMask() const {
    const Element* winder = setup.winder.button;
    const bool winds = winder->focused && winder->animTargetHotspot == 1;
    float& turn = setup.mask->current;
    turn = moveTowards(turn, winds ? 1.0f : 0.0f, (winds ? forwardSpeed : creepSpeed) * Time::deltaTime);
    GameDragSounds::syncToDraggedSoundElements(setup.mask, turn);
}

void MaskCounts::showCounts() const {
    auto led = setup.leds.begin();
    for (size_t position = 0; position < counts.size(); ++position) {
        for (int press = 0; press < setup.maxima[position]; ++press) {
            float& brightness = (*led++)->current;
            brightness = moveTowards(brightness, counts[position] > press ? 1.0f : 0.0f, ledSpeed * Time::deltaTime);
        }
    }
}

}  // namespace hx
