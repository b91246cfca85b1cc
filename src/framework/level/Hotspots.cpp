/*
 * Keeps the list of values at which an element rests and compares `current` with it. The setters
 * all end in the span overload, which replaces the list and refreshes the remembered nearest
 * index. `getHotspot` searches again only when the value or the clip differs from the remembered
 * one, while the three position tests read the list directly.
 */
#include "framework/level/Hotspots.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

bool isAtRest(const Element* element, const auto& options) {
    return (!element->animating || options.ignoreAnimating) && (!element->focused || options.ignoreFocused);
}

// On a circle the shorter way round counts: from 0.9 to a hotspot at 0 the distance is 0.9, which
// becomes 0.1. The strict comparison keeps the lower index on a tie, and an empty list yields 0.
int nearestHotspot(const Element* element, float value) {
    int nearest = 0;
    float smallest = infinity;
    for (int i = 0; i < std::ssize(element->hotspots); ++i) {
        float distance = std::abs(value - element->hotspots[i]);
        if (element->circular && distance > 0.5f) distance = 1 - distance;
        if (distance < smallest) {
            smallest = distance;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace

void Hotspots::setHotspots(Element* element, int num, const HotspotOptions& options) {
    // Four hotspots lie at 0, 1/3, 2/3 and 1 on a line, but at 0, 0.25, 0.5 and 0.75 on a circle,
    // where 1 would repeat 0. The lower bound of 1 keeps a single hotspot from dividing by zero.
    const int intervals = std::max(options.circular ? num : num - 1, 1);
    std::vector<float> values;
    for (int i = 0; i < num; ++i) values.push_back(static_cast<float>(i) / static_cast<float>(intervals));
    setHotspots(element, values, options);
}

void Hotspots::setHotspots(Element* element, std::span<const float> values, const HotspotOptions& options) {
    // Must be set before the nearest search below, which reads it.
    element->circular = options.circular;
    element->hotspots = std::vector<float>(values.begin(), values.end());
    element->hotspotSnapSpeed = options.snapSpeed;
    // The remembered answer belongs to the old layout.
    element->cachedHotspot = nearestHotspot(element, element->cachedHotspotCurrent);
}

void Hotspots::setHotspots(Element* element, std::initializer_list<float> values, const HotspotOptions& options) {
    setHotspots(element, std::span(values.begin(), values.size()), options);
}

void Hotspots::setToHotspot(Element* element, int num) {
    element->current = element->hotspots.at(num);
}

int Hotspots::getHotspot(Element* element, float currentOverride) {
    // Exactly -1 means no override.
    const float value = currentOverride == -1 ? element->current : currentOverride;
    if (value != element->cachedHotspotCurrent || element->animationClip != element->cachedHotspotAnimClip) {
        element->cachedHotspot = nearestHotspot(element, value);
        element->cachedHotspotCurrent = value;
        element->cachedHotspotAnimClip = element->animationClip;
    }
    return element->cachedHotspot;
}

bool Hotspots::isAtHotspot(const Element* element, int hotspotNum, const AtHotspotOptions& options) {
    return isAtRest(element, options) &&
           std::abs(element->current - element->hotspots.at(hotspotNum)) < options.maxOffset;
}

bool Hotspots::isAfterHotspot(const Element* element, int hotspotNum, const PastHotspotOptions& options) {
    return !element->circular && isAtRest(element, options) && element->current > element->hotspots.at(hotspotNum);
}

bool Hotspots::isBeforeHotspot(const Element* element, int hotspotNum, const PastHotspotOptions& options) {
    return !element->circular && isAtRest(element, options) && element->current < element->hotspots.at(hotspotNum);
}

}  // namespace hx
