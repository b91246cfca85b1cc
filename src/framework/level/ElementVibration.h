#pragma once

#include "framework/Element.h"

namespace hx {

/// Haptic ticks that make moving parts feel notched.
struct ElementVibration {
    /// One light tick, if the player wants them and the device can.
    static void vibrate();

    /// Ticks per turn for the rotations; -1 ticks whenever the nearest hotspot changes.
    static void setVibration(Element* element, bool useVibration, int hotspotCountOverride = -1);
    /// Ticks per turn for `dragRotate` and the older drags.
    static void useVibration(Element* element, int hotspotCount = 10);

    /// Ticks when a notch lies between `previous` and `current`.
    static void checkElementVibration(const Element* element, float previous);
    /// Ticks when a notch lies between the last frame's `current` and this one's.
    static void checkElementVibrationNew(Element* element);
    /// Ticks for every `vibrateLength` that a drag covers; never for a length of -1.
    static void checkElementVibrationWorldSpace(Element* element, float vibrateLength, float distanceTraveledThisFrame);
};

}  // namespace hx
