#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace hx {

/// A box whose edges run along the axes. It starts empty.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;
    void include(Vec3 point);
    /// The bounds of this box once it is moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

/// Each `hit` gives the distance to what lies ahead, in lengths of `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
    Ray transformed(const Mat4& matrix) const;
    std::optional<float> hitPlane(Vec3 point, Vec3 normal) const;
    /// 0 from the inside.
    std::optional<float> hitBounds(const Bounds& bounds) const;
    /// From either side.
    std::optional<float> hitTriangle(Vec3 a, Vec3 b, Vec3 c) const;
};

}  // namespace hx
