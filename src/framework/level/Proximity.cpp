/*
 * Finds the nearest of several elements and tests whether numbers or points nearly agree. Limits
 * on world distances are multiplied by the AR factor, while the plain number test takes its limit
 * as given.
 */
#include "framework/level/Proximity.h"

#include <cmath>

#include "framework/level/DragGeometry.h"
#include "framework/level/ElementRegistry.h"

namespace hx {

Element* Proximity::getClosestElement(const Element* element, const ElementList& elements,
                                      const ClosestOptions& options) {
    constexpr float SLACK = 0.00001f;
    const Vec3 position = ElementRegistry::getPosition(element);
    // The slack lets a candidate exactly at the limit pass the strict comparison: 0.5 counts
    // against 0.50001. The same strictness keeps the earlier of two equally near candidates.
    float bestDistance = options.minimumDistance * drag::arFactor() + SLACK;
    Element* best = nullptr;
    const auto consider = [&](Element* candidate) {
        const float gap = distance(position, ElementRegistry::getPosition(candidate));
        if (gap < bestDistance) {
            bestDistance = gap;
            best = candidate;
        }
    };
    for (Element* candidate : elements) consider(candidate);
    if (options.extraElement) consider(options.extraElement);
    return best;
}

bool Proximity::closeEnough(Vec3 vecA, Vec3 vecB, float maxDifference) {
    const float limit = maxDifference * drag::arFactor();
    // The limited region is a box, so the points may lie farther apart than the limit along a
    // diagonal.
    return closeEnough(vecA.x, vecB.x, limit) && closeEnough(vecA.y, vecB.y, limit) &&
           closeEnough(vecA.z, vecB.z, limit);
}

bool Proximity::closeEnough(float numberA, float numberB, float maxDifference) {
    return std::abs(numberA - numberB) < maxDifference;
}

}  // namespace hx
