#pragma once

#include "framework/Element.h"

namespace hx {

/// Tools of the face levels `Level1003` and `Level1006`, which derive from this. Cages use them too.
struct FaceHelpers {
    /// Where the point lies between the bounds, from 0 to 1. The bounds may be in either order.
    static constexpr float getPercentBetween(float point, float min, float max) {
        return clamp01((point - min) / (max - min));
    }

    /// Carries the point from one range onto another, and keeps it within that.
    static constexpr float map(float fromSource, float toSource, float fromTarget, float toTarget, float point) {
        return (toTarget - fromTarget) * getPercentBetween(point, fromSource, toSource) + fromTarget;
    }

    /// Within a hundredth of a turn of the start, from either side.
    static bool isAtStartCircular(const Element* element) {
        const float turn = element->current;
        return (turn >= 0.99f && turn <= 1) || (turn >= 0 && turn <= 0.01f);
    }
};

}  // namespace hx
