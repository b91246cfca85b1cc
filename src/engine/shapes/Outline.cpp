/*
 * Builds the contours of the basic figures and strokes, flattens curves, and subtracts and insets
 * outlines. Points come from `onClock`, which runs clockwise, so closed shapes are reversed at the
 * end, while arcs and strokes step through their angles in the order that comes out
 * counter-clockwise. Strokes may overlap and insets may cross themselves; only `subtracted` ends
 * by untangling its result.
 */
#include "engine/shapes/Outline.h"

#include <algorithm>

namespace hx {
namespace {

/// Sharp corners would otherwise shoot far across the figure when it is inset.
constexpr float longestMitre = 2.5f;

/// `onClock` runs clockwise; contours do not.
Contour counterClockwise(Contour clockwise) {
    std::ranges::reverse(clockwise);
    return clockwise;
}

void appendArc(Contour& contour, glm::vec2 centre, float radius, float from, float to) {
    // The arc takes its share of a full circle's sides, but at least two, and includes both end
    // points. A quarter of a 64-sided circle has 16 steps and 17 points.
    const int steps = std::max(2, static_cast<int>(std::ceil(sidesFor(radius) * std::abs(to - from) / 360)));
    for (int k = 0; k <= steps; ++k) contour.push_back(centre + onClock(from + (to - from) * k / steps, radius));
}

/// Repeats a tooth, given as (fraction of its pitch, radius) pairs, around the origin.
Contour toothed(int count, const std::vector<glm::vec2>& tooth) {
    Contour contour;
    for (int k = 0; k < count; ++k)
        for (const glm::vec2& point : tooth) contour.push_back(onClock((k + point.x) * 360 / count, point.y));
    return counterClockwise(contour);
}

glm::vec2 leftOf(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    // The lower bound on the length makes two coinciding points give a zero vector instead of a
    // division by zero.
    return glm::vec2(-along.y, along.x) / std::max(glm::length(along), 1e-9f);
}

}  // namespace

int sidesFor(float radius) {
    // Rounding before multiplying by 4 keeps the count a multiple of four, so a circle has a point
    // at each of its four extremes. A radius of 0.04 gives 0.2 * 23 = 4.6, rounded to 5, so 20
    // sides.
    return std::clamp(4 * static_cast<int>(std::lround(std::sqrt(std::abs(radius)) * 23)), 8, 64);
}

Contour rectContour(glm::vec2 size, float cornerRadius) {
    const glm::vec2 half = size / 2.0f;
    // At most half the shorter side, so that neighbouring corners do not overlap: a 2 by 1
    // rectangle with radius 3 gets 0.5.
    const float radius = std::min({cornerRadius, half.x, half.y});
    Contour contour;
    float from = 0;
    for (const glm::vec2& corner : {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(-1, 1)}) {
        if (radius > 0)
            appendArc(contour, corner * (half - radius), radius, from, from + 90);
        else
            contour.push_back(corner * half);
        from += 90;
    }
    return counterClockwise(contour);
}

Contour ellipseContour(glm::vec2 radii, int sides) {
    Contour contour = toothed(sides, {{0, 1}});
    for (glm::vec2& point : contour) point *= radii;
    return contour;
}

Contour starContour(int points, float outer, float inner) {
    return toothed(points, {{0, outer}, {0.5f, inner}});
}

Contour gearContour(int teeth, float outer, float inner) {
    // With 10 teeth the pitch is 36 degrees: the first tooth's top spans -5.76 to 5.76 and its
    // foot -10.8 to 10.8.
    return toothed(teeth, {{-0.3f, inner}, {-0.16f, outer}, {0.16f, outer}, {0.3f, inner}});
}

Contour scallopContour(int lobes, float outer, float inner) {
    const float shoulder = glm::mix(inner, outer, 0.65f);
    const float crown = glm::mix(inner, outer, 0.97f);
    return toothed(lobes, {{-0.5f, inner}, {-0.34f, shoulder}, {-0.12f, crown}, {0.12f, crown}, {0.34f, shoulder}});
}

Contour arcContour(float fromDegrees, float toDegrees, float radius, float width) {
    const auto [from, to] = std::minmax(fromDegrees, toDegrees);
    Contour contour;
    // The outer edge runs back from the later angle and the inner edge returns, which closes the
    // band counter-clockwise. A width of twice the radius or more shrinks the inner edge to the
    // centre.
    appendArc(contour, {}, radius + width / 2, to, from);
    appendArc(contour, {}, std::max(radius - width / 2, 0.0f), from, to);
    return contour;
}

Outline strokeOutline(const std::vector<glm::vec2>& points, float width) {
    Outline pieces;
    for (size_t k = 1; k < points.size(); ++k) {
        const glm::vec2 along = points[k] - points[k - 1];
        // With x as the first argument the angle is clockwise from up, as `onClock` expects: a
        // segment to the right has heading 90. Neighbouring capsules overlap in a full round end,
        // which makes the joint.
        const float heading = glm::degrees(std::atan2(along.x, along.y));
        Contour& capsule = pieces.emplace_back();
        appendArc(capsule, points[k], width / 2, heading + 90, heading - 90);
        appendArc(capsule, points[k - 1], width / 2, heading - 90, heading - 270);
    }
    return pieces;
}

void appendCurve(Contour& contour, std::vector<glm::vec2> controls, int steps) {
    // The contour must already have a point, as its last one starts the curve. Neighbouring points
    // are then blended until one is left, which works for any number of controls; a single one
    // gives a straight line.
    controls.insert(controls.begin(), contour.back());
    for (int step = 1; step <= steps; ++step) {
        std::vector<glm::vec2> points = controls;
        for (size_t count = points.size() - 1; count > 0; --count)
            for (size_t k = 0; k < count; ++k)
                points[k] = glm::mix(points[k], points[k + 1], static_cast<float>(step) / steps);
        contour.push_back(points[0]);
    }
}

Outline subtracted(Outline figure, const Outline& holes) {
    // A reversed hole counts -1, so inside the figure the winding is 1 - 1 = 0 and is left empty.
    // The figure must come without overlaps: where it winds twice, 1 would remain and stay filled.
    for (const Contour& hole : holes) figure.emplace_back(hole.rbegin(), hole.rend());
    return untangled(figure, Fill::Positive);
}

Outline inset(const Outline& figure, float distance) {
    Outline result = figure;
    for (size_t c = 0; c < figure.size(); ++c) {
        const Contour& contour = figure[c];
        const size_t count = contour.size();
        for (size_t k = 0; k < count; ++k) {
            const glm::vec2 before = leftOf(contour[(k + count - 1) % count], contour[k]);
            const glm::vec2 after = leftOf(contour[k], contour[(k + 1) % count]);
            // Moves both adjoining edges by `distance`: at a right angle the mitre is 1.41 long.
            // Left is inward for outer contours and away from the hole for clockwise ones, so
            // holes grow. Neighbours are read from `figure`, since points already moved would bend
            // the directions.
            const glm::vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 1e-3f);
            result[c][k] += mitre * distance * std::min(1.0f, longestMitre / std::max(glm::length(mitre), 1e-6f));
        }
    }
    return result;
}

}  // namespace hx
