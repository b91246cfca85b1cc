#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "framework/GestureType.h"

namespace hx {

/// One straight stroke of a figure.
struct GestureStep {
    /// Degrees counter-clockwise from the right.
    float direction;
    /// A segment belongs to the stroke while its direction differs by less than this.
    float maxDelta;
    /// The stroke's share of the trail's segments.
    float minRelativeLength;
    float maxRelativeLength;
};

struct GestureTolerance {
    /// At least this many segments must belong to strokes.
    int minSteps;
    /// Segments that belong to no stroke: this many, or this share of all, whichever is more.
    int absoluteMaxError;
    float relativeMaxError;
    /// The gap between the trail's ends, as a share of its length.
    float maxRelativeStartToEndDistance = std::numeric_limits<float>::infinity();
};

/// A figure that can be recognised in a trail of evenly spaced points.
class Gesture {
public:
    Gesture(GestureType gestureType, std::vector<GestureStep> steps, GestureTolerance tolerance);

    bool checkTrail(std::span<const Vec2> points) const;
    GestureType getType() const { return gestureType; }

    /// The figure drawn from either end; of several that fit, the last in the table.
    static GestureType recognise(std::span<const Vec2> points);
    /// The corners of a spell as its button draws it; empty for the secret figures.
    static std::span<const Vec2> pathOf(GestureType gesture);

private:
    GestureType gestureType;
    std::vector<GestureStep> steps;
    GestureTolerance tolerance;
};

}  // namespace hx
