/*
 * Every event reads the progress first, then moves the mask, counts a press and fades the LEDs, so
 * a press shows in the answer one call later. The counts are the only state beside the two
 * buttons, and the LEDs are drawn from them.
 */
#include "levels/box/mechanics/MaskCounts.h"

#include <numeric>

#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float forwardSpeed = 0.5f;
constexpr float creepSpeed = 0.1f;
constexpr float ledSpeed = 10;

}  // namespace

MaskCounts::MaskCounts(Setup given) : setup(std::move(given)), counts(setup.maxima.size()) {
    setHotspots(setup.mask, static_cast<int>(counts.size()), {.circular = true});
    glow(setup.leds);
}

PuzzleState MaskCounts::process() {
    const PuzzleState before{std::reduce(counts.begin(), counts.end()), static_cast<int>(setup.leds.size())};
    winder.process(!before.solved);
    if (isUpdate()) turnMask();
    if (counter.process(!before.solved) == HoldButton::Move::In) {
        const int position = getHotspot(setup.mask);
        // With a maximum of 3 the count runs 0, 1, 2, 3 and then 0 again, so it never passes its
        // maximum.
        counts[position] = (counts[position] + 1) % (setup.maxima[position] + 1);
    }
    if (isUpdate()) showCounts();
    return before;
}

void MaskCounts::turnMask() const {
    const bool winds = winder.isHeld();
    float& turn = setup.mask->current;
    turn = moveTowards(turn, winds ? 1.0f : 0.0f, (winds ? forwardSpeed : creepSpeed) * Time::deltaTime);
    DragSounds::syncToDraggedSoundElements(setup.mask, turn);
}

void MaskCounts::showCounts() const {
    auto led = setup.leds.begin();
    for (size_t position = 0; position < counts.size(); ++position) {
        for (int press = 0; press < setup.maxima[position]; ++press) {
            // The iterator runs on across positions: with maxima {2, 3}, the first two LEDs belong
            // to position 0 and the next three to position 1.
            float& brightness = (*led++)->current;
            brightness = moveTowards(brightness, counts[position] > press ? 1.0f : 0.0f, ledSpeed * Time::deltaTime);
        }
    }
}

}  // namespace hx
