/*
 * Gives a haptic tick when a moving part passes from one notch to the next. Two of the checks
 * compare the notch before and after a step, and the third measures the distance covered.
 * `setVibration` and `useVibration` share the on/off flag but write their counts to different
 * fields, each read by a different check.
 */
#include "framework/level/ElementVibration.h"

#include <cmath>

#include "framework/Haptics.h"
#include "framework/PlayerSave.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/Hotspots.h"

namespace hx {
namespace {

int notchOf(float value, int notches) {
    const float spacing = 1.0f / static_cast<float>(notches);
    // With 4 notches the spacing is 0.25, so 0.3 belongs to notch 1. For 0.9 the quotient 3.6
    // rounds to 4, which the remainder turns into notch 0, the same as after a full turn.
    return roundToInt(drag::wrapUnit(value) / spacing) % notches;
}

bool passesNotch(float from, float to, int notches) {
    // The count is tested first because `notchOf` divides by it.
    return notches > 0 && notchOf(from, notches) != notchOf(to, notches);
}

}  // namespace

void ElementVibration::vibrate() {
    if (PlayerSave::current->hapticFeedback && Haptics::isSupported()) Haptics::impact(Haptics::Impact::Light);
}

void ElementVibration::setVibration(Element* element, bool useVibration, int hotspotCountOverride) {
    element->vibrate = useVibration;
    element->vibrationHotspotOverride = hotspotCountOverride;
}

void ElementVibration::useVibration(Element* element, int hotspotCount) {
    element->vibrate = true;
    element->vibrationHotspotCount = hotspotCount;
}

void ElementVibration::checkElementVibration(const Element* element, float previous) {
    if (!element->vibrate) return;
    const int notches =
        element->hotspotType == HotspotType::None ? element->vibrationHotspotCount : element->hotspotCount;
    if (passesNotch(previous, element->current, notches)) vibrate();
}

void ElementVibration::checkElementVibrationNew(Element* element) {
    if (!element->vibrate) return;
    const int notches = element->vibrationHotspotOverride;
    const bool passed = notches == -1
                            ? Hotspots::getHotspot(element) != Hotspots::getHotspot(element, element->currentPastFrame)
                            : passesNotch(element->currentPastFrame, element->current, notches);
    if (passed) vibrate();
}

void ElementVibration::checkElementVibrationWorldSpace(Element* element, float vibrateLength,
                                                       float distanceTraveledThisFrame) {
    if (vibrateLength == -1) return;
    float& traveled = element->worldSpaceVibrateCumulativeDistanceTraveled;
    // The distance adds up over the frames, so slow drags tick too. With a length of 0.1, going
    // from 0.14 to 0.16 moves the rounded quotient from 1 to 2 and ticks once.
    const float before = std::nearbyint(traveled / vibrateLength);
    traveled += distanceTraveledThisFrame * drag::arFactor();
    if (std::nearbyint(traveled / vibrateLength) != before) vibrate();
}

}  // namespace hx
