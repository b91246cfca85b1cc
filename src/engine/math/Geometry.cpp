/*
 * Tests boxes and rays against each other and against points, planes and triangles. Touching
 * counts as meeting for boxes. Ray distances are multiples of the direction's length, which is not
 * normalised here.
 */
#include "engine/math/Geometry.h"

namespace hx {

bool Bounds::contains(Vec3 point) const {
    return intersects({point, point});
}

bool Bounds::intersects(const Bounds& other) const {
    // A box in its initial empty state fails these comparisons, since its infinities are the wrong
    // way round.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, a NaN.
    if (empty()) return {};
    // Absolute axes add up the furthest reach of any corner without visiting all eight. A unit
    // cube turned 45 degrees about one axis grows to about 1.414 along the other two.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return around(matrix * Vec4(center(), 1), reach * size());
}

Ray Ray::transformed(const Mat4& matrix) const {
    // The w of 0 keeps translation out of the direction. Its length is left as scaled, so a
    // distance found after an affine transform also holds for the original ray.
    return {matrix * Vec4(origin, 1), matrix * Vec4(direction, 0)};
}

std::optional<float> Ray::hitPlane(Vec3 point, Vec3 normal) const {
    const float closing = dot(direction, normalized(normal));
    // Nearly parallel rays have no usable hit; a zero normal ends here as well.
    if (std::abs(closing) < 1e-6f) return std::nullopt;
    const float distance = dot(point - origin, normalized(normal)) / closing;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> Ray::hitBounds(const Bounds& bounds) const {
    if (bounds.empty()) return std::nullopt;
    // Narrows the stretch of the ray that lies between each pair of faces. From x = -3 along +1, a
    // box from -1 to 1 gives 2 to 4. Starting at 0 drops what lies behind.
    float enter = 0;
    float leave = infinity;
    for (int i = 0; i < 3; ++i) {
        // Along this axis the ray never crosses a face, and dividing could give 0 / 0.
        if (direction[i] == 0) {
            if (origin[i] < bounds.min[i] || origin[i] > bounds.max[i]) return std::nullopt;
            continue;
        }
        const float toMin = (bounds.min[i] - origin[i]) / direction[i];
        const float toMax = (bounds.max[i] - origin[i]) / direction[i];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> Ray::hitTriangle(Vec3 a, Vec3 b, Vec3 c) const {
    const Vec3 across = cross(direction, c - a);
    const float determinant = dot(b - a, across);
    // The ray runs parallel to the triangle, or the triangle has no area.
    if (determinant == 0) return std::nullopt;
    const Vec3 along = cross(origin - a, b - a);
    // `u` and `v` are the weights of `b` and `c` at the hit. Dividing by the signed determinant
    // makes both faces count.
    const float u = dot(origin - a, across) / determinant;
    const float v = dot(direction, along) / determinant;
    const float distance = dot(c - a, along) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && distance > 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace hx
