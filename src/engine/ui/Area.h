#pragma once

#include "engine/math/Math.h"

namespace hx::ui {

/// An upright rectangle; y is up.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// The point that lies `share` of the way from the bottom left to the top right.
    Vec2 at(Vec2 share) const { return min + size() * share; }
    Vec2 shareOf(Vec2 point) const { return (point - min) / size(); }
    Area overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

inline constexpr Area unitArea{{0, 0}, {1, 1}};

/// Distances from the four edges of a rectangle.
struct Insets {
    Vec2 low;   ///< Left and bottom.
    Vec2 high;  ///< Right and top.
};

/// Where an object lies: its rectangle about its pivot, in its own units, and the way from those to the screen.
struct Placement {
    Area area;
    glm::mat2 axes{1};
    Vec2 origin;

    Vec2 toScreen(Vec2 local) const { return origin + axes * local; }
    /// Not a number when the object is scaled to nothing.
    Vec2 toLocal(Vec2 screen) const { return inverse(axes) * (screen - origin); }
    /// The upright rectangle on the screen that holds `area`.
    Area screenBounds() const;
};

}  // namespace hx::ui
