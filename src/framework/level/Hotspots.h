#pragma once

#include <initializer_list>
#include <span>

#include "framework/Element.h"

namespace hx {

struct HotspotOptions {
    bool circular = false;
    float snapSpeed = 0;  ///< Per second; 0 does not snap.
};

struct AtHotspotOptions {
    float maxOffset = 0.001f;
    bool ignoreAnimating = false;
    bool ignoreFocused = false;
};

struct PastHotspotOptions {
    bool ignoreAnimating = false;
    bool ignoreFocused = false;
};

/// The values of `current` at which an element rests, snaps and is tested. Every element starts with {0, 1}.
struct Hotspots {
    /// Evenly spaced from 0 to 1, or round the circle.
    static void setHotspots(Element* element, int num, const HotspotOptions& options = {});
    /// Ascending values, each in 0..1.
    static void setHotspots(Element* element, std::span<const float> values, const HotspotOptions& options = {});
    static void setHotspots(Element* element, std::initializer_list<float> values, const HotspotOptions& options = {});

    static void setToHotspot(Element* element, int num);

    /// The hotspot nearest to `current`, or to the override; the lower of two equally near.
    static int getHotspot(Element* element, float currentOverride = -1);

    /// Never true for a circular element.
    static bool isAtStart(const Element* element, float maxOffset = 0) {
        return element->current <= maxOffset && !element->circular;
    }
    static bool isAtEnd(const Element* element, float maxOffset = 0) {
        return element->current >= 1 - maxOffset && !element->circular;
    }

    /// False while the element is held or animating. Does not look across the seam of a circular element.
    static bool isAtHotspot(const Element* element, int hotspotNum, const AtHotspotOptions& options = {});
    /// False while the element is held or animating, and for a circular element.
    static bool isAfterHotspot(const Element* element, int hotspotNum, const PastHotspotOptions& options = {});
    static bool isBeforeHotspot(const Element* element, int hotspotNum, const PastHotspotOptions& options = {});
};

}  // namespace hx
