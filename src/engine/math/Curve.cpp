/*
 * Evaluates keyed curves as cubic stretches whose tangents come from the neighbouring keys, and
 * fixed easing shapes. The keys must be in order of time.
 */
#include "engine/math/Curve.h"

namespace hx {
namespace {

// Two keys at the same time would divide by zero, so they count as level.
float slope(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

// The harmonic mean of the slopes on both sides keeps each stretch monotonic.
float tangentAt(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0) return slope(keys[0], keys[1]);
    const float before = slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5, nearer the gentler one. At a peak, a dip or a level stretch the
    // tangent is 0, which prevents overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time ends here too.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // The checks above leave a time strictly between the first and last key, so the search ends
    // inside the array and `span` is above 0.
    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    // Adds the tangents to the level-ended smooth step. For two keys the sum is a straight line:
    // at t = 0.25, 0.15625 + 0.09375 = 0.25.
    const float bend = (1 - t) * tangentAt(keys, next - 1) - t * tangentAt(keys, next);
    return from.y + (to.y - from.y) * smoothStep(t) + span * t * (1 - t) * bend;
}

float ease(Ease kind, float t) {
    constexpr float overshoot = 1.70158f;
    t = clamp01(t);
    // Makes the end exact despite rounding, and with it the start of the mirrored Out shapes.
    if (t == 1) return 1;
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - ease(Ease::InCubic, 1 - t);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        // Dips below 0 on the way, to about -0.088 at t = 0.5; OutBack rises above 1 likewise.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: return 1 - ease(Ease::InBack, 1 - t);
    }
    return t;
}

}  // namespace hx
