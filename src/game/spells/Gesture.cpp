/*
 * Recognises a drawn figure by comparing the directions of a trail's segments with a table of
 * strokes. recognise tries each table entry on the points and on their reverse; checkTrail walks
 * along the trail, gives each stroke the run of segments that fits its direction, and checks the
 * run's share. Shares are counted in segments, not measured, so the points must be evenly spaced.
 * pathOf stands apart from this and supplies corners for drawing a spell.
 */
#include "game/spells/Gesture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hx {

namespace {

// The order matters, since recognise lets a later entry win over an earlier one. Reveal, for
// example, is a stroke up to the right at 50 degrees and one down to the right at 310, each taking
// 35 to 65 percent of the segments.
const std::vector<Gesture>& testGestures() {
    using enum GestureType;
    // clang-format off
    static const std::vector<Gesture> table{
        {Reveal, {{50, 35, 0.35f, 0.65f}, {310, 35, 0.35f, 0.65f}}, {8, 4, 0.15f}},
        {Fire, {{310, 35, 0.25f, 0.55f}, {180, 35, 0.1f, 0.35f}, {50, 35, 0.25f, 0.55f}}, {8, 4, 0.15f}},
        {Unlock, {{180, 25, 0.2f, 0.45f}, {270, 25, 0.2f, 0.45f}, {0, 25, 0.2f, 0.45f}}, {8, 4, 0.15f}},
        {Freeze, {{0, 25, 0.2f, 0.45f}, {225, 35, 0.3f, 0.55f}, {0, 25, 0.2f, 0.45f}}, {8, 4, 0.15f}},
        {Force, {{270, 25, 0.12f, 0.35f}, {0, 25, 0.06f, 0.35f}, {90, 25, 0.12f, 0.35f}, {0, 25, 0.06f, 0.35f},
                 {270, 25, 0.12f, 0.35f}}, {8, 5, 0.2f}},
        {TheKing, {{270, 20, 0.1f, 0.3f}, {180, 20, 0.1f, 0.3f}, {90, 20, 0.1f, 0.3f}, {300, 30, 0.05f, 0.25f},
                   {60, 30, 0.05f, 0.25f}, {300, 30, 0.05f, 0.25f}, {60, 30, 0.05f, 0.25f}}, {10, 3, 0.1f, 0.05f}},
        {TheRoad, {{90, 20, 0.1f, 0.2f}, {180, 20, 0.1f, 0.2f}, {90, 20, 0.05f, 0.15f}, {0, 20, 0.2f, 0.4f},
                   {90, 20, 0.05f, 0.15f}, {180, 20, 0.1f, 0.2f}, {90, 20, 0.1f, 0.2f}}, {10, 3, 0.1f}},
        {TheSea, {{0, 20, 0.1f, 0.3f}, {270, 20, 0.1f, 0.3f}, {180, 20, 0.1f, 0.3f}, {90, 20, 0.08f, 0.3f},
                  {0, 20, 0.08f, 0.2f}, {270, 20, 0.05f, 0.1f}}, {10, 5, 0.2f}},
        {TheButterfly, {{180, 20, 0.1f, 0.2f}, {90, 20, 0.05f, 0.3f}, {315, 25, 0.35f, 0.55f}, {180, 20, 0.1f, 0.2f},
                        {90, 45, 0.05f, 0.3f}}, {10, 5, 0.1f, 0.1f}},
        {ThePotion, {{270, 20, 0.08f, 0.5f}, {315, 30, 0.08f, 0.2f}, {180, 20, 0.2f, 0.3f}, {45, 30, 0.08f, 0.2f},
                     {90, 20, 0.08f, 0.5f}, {0, 20, 0.05f, 0.15f}}, {10, 5, 0.2f, 0.1f}},
        {TheGem, {{135, 20, 0.01f, 0.3f}, {90, 20, 0.01f, 0.3f}, {45, 20, 0.01f, 0.3f}, {315, 20, 0.01f, 0.3f},
                  {270, 20, 0.01f, 0.3f}, {225, 20, 0.01f, 0.3f}}, {10, 5, 0.2f, 0.1f}},
    };
    // clang-format on
    return table;
}

/// Halves go to the even number.
int shareOf(float share, int count) {
    // With the default rounding mode, a quarter of 10 segments is 2.5 and gives 2.
    return static_cast<int>(std::nearbyint(share * static_cast<float>(count)));
}

// The remainder folds the difference into -180 to 180 degrees. Straight down is -90 from atan2;
// against a stroke of 270 the difference of -360 becomes 0, so it fits.
bool belongsTo(const GestureStep& step, Vec2 segment) {
    const float direction = glm::degrees(std::atan2(segment.y, segment.x));
    return std::abs(std::remainder(direction - step.direction, 360.0f)) < step.maxDelta;
}

}  // namespace

Gesture::Gesture(GestureType gestureType, std::vector<GestureStep> steps, GestureTolerance tolerance)
    : gestureType(gestureType), steps(std::move(steps)), tolerance(tolerance) {}

bool Gesture::checkTrail(std::span<const Vec2> points) const {
    const int segments = std::max(static_cast<int>(points.size()) - 1, 0);
    int next = 0;
    int total = 0;
    for (const GestureStep& step : steps) {
        // Reads the point after `next`, so `next < segments` has to be tested before each call.
        const auto nextBelongs = [&] { return belongsTo(step, points[next + 1] - points[next]); };
        while (next < segments && !nextBelongs()) ++next;
        // Segments skipped on the way here belong to no stroke and use up the allowed error.
        const int first = next;
        while (next < segments && nextBelongs()) ++next;

        const int count = next - first;
        const int least = shareOf(step.minRelativeLength, segments);
        // Of 20 segments, a stroke of Reveal needs 7 to 13. A direction that never comes gives a
        // count of 0 and fails, unless the least share also rounds to 0.
        if (count < least || count > shareOf(step.maxRelativeLength, segments)) return false;
        // A shared segment counts for both strokes, so the total can exceed the number of
        // segments; the error is then negative and passes.
        total += count;
        // Two strokes may share the segments of the corner between them.
        next = first + least;
    }

    // For TheKing, 40 segments allow max(3, 4) = 4 strays, while 20 segments allow 3.
    const int allowedError = std::max(tolerance.absoluteMaxError, shareOf(tolerance.relativeMaxError, segments));
    if (total < tolerance.minSteps || segments - total > allowedError) return false;
    // The distances below need two points. A trail without segments gets this far only if minSteps
    // is not above 0.
    if (segments == 0) return true;
    // Even spacing lets the first segment stand for all of them.
    const float length = glm::distance(points[0], points[1]) * static_cast<float>(segments);
    return glm::distance(points.front(), points.back()) / length <= tolerance.maxRelativeStartToEndDistance;
}

GestureType Gesture::recognise(std::span<const Vec2> points) {
    // Reversal turns each direction by 180 degrees and swaps the order of strokes, so the table
    // lists a figure in one direction only.
    const std::vector<Vec2> reversed(points.rbegin(), points.rend());
    GestureType result = GestureType::None;
    for (const Gesture& gesture : testGestures()) {
        // The loop runs on after a match because a later entry has to replace it.
        if (gesture.checkTrail(points) || gesture.checkTrail(reversed)) result = gesture.getType();
    }
    return result;
}

std::span<const Vec2> Gesture::pathOf(GestureType gesture) {
    static const Vec2 topLeft{-0.25f, 0.2f}, top{0, 0.2f}, topRight{0.25f, 0.2f};
    static const Vec2 bottomLeft{-0.25f, -0.2f}, bottom{0, -0.2f}, bottomRight{0.25f, -0.2f};
    // These arrays are static because the returned spans only refer to them.
    static const std::array unlock{topRight, topLeft, bottomLeft, bottomRight};
    static const std::array reveal{bottomLeft, top, bottomRight};
    static const std::array fire{topLeft, bottomRight, bottomLeft, topRight};
    static const std::array freeze{topLeft, topRight, bottomLeft, bottomRight};
    static const std::array force{topLeft, bottomLeft, bottom, top, topRight, bottomRight};
    switch (gesture) {
        case GestureType::Unlock: return unlock;
        case GestureType::Reveal: return reveal;
        case GestureType::Fire: return fire;
        case GestureType::Freeze: return freeze;
        case GestureType::Force: return force;
        // TrailDrawer::autoDraw refuses a gesture whose path is empty.
        default: return {};
    }
}

}  // namespace hx
