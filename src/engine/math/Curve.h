#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace hx {

/// A smooth line through keys of (time, value) that never overshoots them. Two keys give a straight line.
struct Curve {
    std::vector<Vec2> keys;

    bool empty() const { return keys.empty(); }
    /// The time of the last key.
    float duration() const { return keys.empty() ? 0 : keys.back().x; }
    /// Level before the first key and after the last; 0 without keys.
    float evaluate(float time) const;
};

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack };

/// Maps 0..1 onto 0..1.
float ease(Ease kind, float t);

}  // namespace hx
