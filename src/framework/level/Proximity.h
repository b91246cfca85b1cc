#pragma once

#include "framework/Element.h"

namespace hx {

struct ClosestOptions {
    Element* extraElement = nullptr;   ///< One more candidate, tried last.
    float minimumDistance = infinity;  ///< Candidates farther than this do not count.
};

/// Tests of nearness. World distances shrink with the puzzle in AR mode.
struct Proximity {
    /// The first of the candidates nearest to `element`; null when none is within the limit.
    static Element* getClosestElement(const Element* element, const ElementList& elements,
                                      const ClosestOptions& options = {});

    /// Tests each axis by itself.
    static bool closeEnough(Vec3 vecA, Vec3 vecB, float maxDifference = 0.01f);
    static bool closeEnough(float numberA, float numberB, float maxDifference = 0.01f);
};

}  // namespace hx
