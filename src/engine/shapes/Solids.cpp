/*
 * Lays out the triangles of extruded, turned, bevelled and swept solids. Each of the four builders
 * computes corners with a position and a picture coordinate, and adds them to a Surface in the
 * order that makes them face outward. Smooth normals come later, when the Surface is welded; here
 * the group and flat settings only steer which faces may share them. The function smoothed
 * prepares points for a builder and adds no triangles.
 */
#include "engine/shapes/Solids.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace hx {
namespace {

/// A picture spans one unit, centred on the origin.
Surface::Corner projected(glm::vec2 point, float out) {
    return {{point, out}, point + 0.5f};
}

void addCap(Surface& surface, const Outline& figure, float out, bool facingOut) {
    for (auto [a, b, c] : triangulated(figure)) {
        if (!facingOut) std::swap(b, c);
        surface.triangle({projected(a, out), projected(b, out), projected(c, out)}, {.flat = true});
    }
}

/// Joins two figures with matching points by a band of quads.
void addBand(Surface& surface, const Outline& lower, float lowerOut, const Outline& upper, float upperOut) {
    // The upper figure is read by the indices of the lower, so both need the same contours with
    // the same number of points. The last point joins the first.
    for (size_t c = 0; c < lower.size(); ++c) {
        for (size_t k = 0; k < lower[c].size(); ++k) {
            const size_t next = (k + 1) % lower[c].size();
            surface.quad({projected(lower[c][k], lowerOut), projected(lower[c][next], lowerOut),
                          projected(upper[c][next], upperOut), projected(upper[c][k], upperOut)},
                         {});
        }
    }
}

void addPeak(Surface& surface, const Contour& contour, float out, float peak) {
    for (size_t k = 0; k < contour.size(); ++k)
        surface.triangle(
            {projected(contour[k], out), projected(contour[(k + 1) % contour.size()], out), projected({}, out + peak)},
            {.group = 1, .flat = true});
}

std::vector<float> distancesAlong(const std::vector<glm::vec2>& profile) {
    std::vector<float> distances{0};
    for (size_t k = 1; k < profile.size(); ++k)
        distances.push_back(distances.back() + glm::distance(profile[k - 1], profile[k]));
    return distances;
}

/// Lays the picture flat on one side of a moulding, with the grain running along that side.
void unroll(std::array<Surface::Corner, 4>& corners, glm::vec2 distances) {
    for (size_t k = 0; k < corners.size(); ++k) {
        // k ^ 1 pairs corner 0 with 1 and 2 with 3, the two on one profile point, so the picture
        // keeps its scale where a side tapers: a width of 0.4 runs from 0.3 to 0.7.
        const float halfWidth = glm::distance(corners[k].position, corners[k ^ 1].position) / 2;
        corners[k].uv = {distances[k / 2], 0.5f + (k == 0 || k == 3 ? -halfWidth : halfWidth)};
    }
}

/// The corner of a bevelled box in the octant `signs` that lies in the face across `axis`.
glm::vec3 boxPoint(glm::vec3 half, float bevel, glm::vec3 signs, int axis) {
    glm::vec3 point = half - bevel;
    point[axis] = half[axis];
    return point * signs;
}

/// Adds a face of a convex solid around the origin, whichever way its corners run.
void addConvexFace(Surface& surface, std::vector<glm::vec3> points, int facingAxis, bool flat) {
    // Around the origin, an outward normal points the same way as any corner of its face; a
    // negative product means that the corners run the wrong way.
    if (glm::dot(glm::cross(points[1] - points[0], points[2] - points[0]), points[0]) < 0) std::ranges::reverse(points);
    const auto corner = [&](size_t k) {
        const glm::vec3 point = points[k];
        const glm::vec2 across(facingAxis == 0 ? point.z : point.x, facingAxis == 1 ? point.z : point.y);
        return Surface::Corner{point, across + 0.5f};
    };
    for (size_t k = 2; k < points.size(); ++k) surface.triangle({corner(0), corner(k - 1), corner(k)}, {.flat = flat});
}

glm::vec4 pointAt(const std::vector<glm::vec4>& points, int index, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed line wraps, so -1 is its last point; an open one repeats its end points.
    return points[static_cast<size_t>(closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
}

glm::vec3 directionOr(glm::vec3 vector, glm::vec3 fallback) {
    return glm::length(vector) > 1e-6f ? glm::normalize(vector) : fallback;
}

}  // namespace

Surface extruded(const Outline& figure, const Extrusion& options) {
    Surface surface;
    // A bevel takes its height out of the depth: 0.1 with a bevel of 0.02 gives a wall up to 0.08.
    // With depth 0 both bands have no area and are dropped.
    const float bevel = std::min(options.bevel, options.depth);
    const Outline front = inset(figure, bevel);
    addBand(surface, figure, 0, figure, options.depth - bevel);
    addBand(surface, figure, options.depth - bevel, front, options.depth);
    if (options.peak != 0)
        for (const Contour& contour : front) addPeak(surface, contour, options.depth, options.peak);
    else
        addCap(surface, front, options.depth, true);
    if (options.back) addCap(surface, figure, 0, false);
    return surface;
}

Surface lathed(const std::vector<glm::vec2>& profile, const Lathe& options) {
    const std::vector<float> distances = distancesAlong(profile);
    const float step = (options.to - options.from) / options.sides;
    // The radius reaches to the middle of a flat side, so corners lie farther out: 1 / cos(45) =
    // 1.41 times as far for 4 sides round a full turn.
    const float toCorner = options.faceted ? 1 / std::cos(glm::radians(step / 2)) : 1;
    const auto corner = [&](size_t k, int side) {
        const float degrees = options.from + step * (side + (options.faceted ? 0.5f : 0));
        const float along = distances[k] / std::max(distances.back(), 1e-9f);
        // Runs from 0 on a crest, as at 0 degrees, to 1 in the deepest part of a groove, which 4
        // flutes first reach at 45. It uses the angle before the twist, so the grooves turn with
        // the profile.
        const float groove = (1 - std::cos(glm::radians(degrees * options.flutes))) / 2;
        const float radius = profile[k].x * toCorner * (1 - options.fluteDepth * groove);
        const glm::vec2 outward = onClock(degrees + options.twist * along, 1);
        // The picture hangs from the top like a cloth: one that was only projected would smear down steep walls.
        const float draped = profile.back().x + distances.back() - distances[k];
        // A plain cylinder of radius 1 and height 2 has its top rim 1 away from the picture's
        // centre and the rim of its foot 3 away.
        Surface::Corner made{{outward * radius, profile[k].y}, outward * draped + 0.5f};
        // Sides run clockwise seen from the top, which is leftward to a viewer facing the wall, so
        // u is reversed to keep the picture from being mirrored.
        if (options.wrap) made.uv = {1 - static_cast<float>(side) / options.sides, along};
        return made;
    };
    Surface surface;
    for (size_t k = 1; k < profile.size(); ++k) {
        for (int side = 0; side < options.sides; ++side) {
            std::array corners{corner(k - 1, side + 1), corner(k - 1, side), corner(k, side), corner(k, side + 1)};
            if (options.faceted && !options.wrap) unroll(corners, {distances[k - 1], distances[k]});
            // A group for each facet keeps the edges between sides sharp at every crease angle.
            surface.quad(corners, {.group = options.faceted ? side : 0});
        }
    }
    return surface;
}

Surface bevelledBox(glm::vec3 size, float bevel) {
    const glm::vec3 half = size / 2.0f;
    // At most 0.9 of the smallest half size, so that the faces keep a flat part.
    bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        const auto point = [&](float a, float b, float c, int face) {
            glm::vec3 signs;
            signs[axis] = a;
            signs[second] = b;
            signs[third] = c;
            return boxPoint(half, bevel, signs, face);
        };
        for (const float a : {-1.0f, 1.0f}) {
            addConvexFace(surface,
                          {point(a, -1, -1, axis), point(a, 1, -1, axis), point(a, 1, 1, axis), point(a, -1, 1, axis)},
                          axis, true);
            for (const float b : {-1.0f, 1.0f}) {
                addConvexFace(
                    surface,
                    {point(a, b, -1, axis), point(a, b, 1, axis), point(a, b, 1, second), point(a, b, -1, second)},
                    axis, false);
                // The three axes reach each edge once but each corner three times, so only the
                // first adds the corner triangles.
                if (axis != 0) continue;
                for (const float c : {-1.0f, 1.0f})
                    addConvexFace(surface, {point(a, b, c, 0), point(a, b, c, 1), point(a, b, c, 2)}, axis, false);
            }
        }
    }
    return surface;
}

Surface swept(const std::vector<glm::vec4>& points, int sides, bool closed) {
    const int count = static_cast<int>(points.size()) + (closed ? 1 : 0);
    std::vector<std::vector<Surface::Corner>> rings;
    // Each ring keeps only the part of this at right angles to its way ahead. A bar that starts
    // straight out has none left and falls back to x.
    glm::vec3 across(0, 0, 1);
    for (int k = 0; k < count; ++k) {
        const glm::vec4 point = pointAt(points, k, closed);
        const glm::vec3 ahead = directionOr(pointAt(points, k + 1, closed) - pointAt(points, k - 1, closed), {1, 0, 0});
        // Carrying the last ring's frame along keeps the bar from twisting.
        across = directionOr(across - ahead * glm::dot(across, ahead), {1, 0, 0});
        auto& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const glm::vec2 spoke = onClock(360.0f * side / sides, point.w);
            ring.push_back({glm::vec3(point) + across * spoke.y + glm::cross(ahead, across) * spoke.x,
                            {static_cast<float>(side) / sides, static_cast<float>(k) / (count - 1)}});
        }
    }
    Surface surface;
    for (size_t side = 0; side < static_cast<size_t>(sides); ++side) {
        for (size_t k = 1; k < rings.size(); ++k)
            surface.quad({rings[k - 1][side], rings[k - 1][side + 1], rings[k][side + 1], rings[k][side]}, {});
        if (closed) continue;
        // The two fans run opposite ways so that both face away from the bar; group 1 keeps them
        // creased against it.
        surface.triangle({rings.front()[0], rings.front()[side + 1], rings.front()[side]}, {.group = 1});
        surface.triangle({rings.back()[0], rings.back()[side], rings.back()[side + 1]}, {.group = 1});
    }
    return surface;
}

std::vector<glm::vec4> smoothed(const std::vector<glm::vec4>& points, int steps, bool closed) {
    std::vector<glm::vec4> curve;
    const int spans = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int k = 0; k < spans; ++k) {
        const auto near = [&](int offset) { return pointAt(points, k + offset, closed); };
        // Each span leaves out its end, which the next one starts with; only an open curve needs
        // its last point added. Five points in 4 steps make 17, or 20 when closed.
        for (int step = 0; step < steps; ++step)
            curve.push_back(glm::catmullRom(near(-1), near(0), near(1), near(2), static_cast<float>(step) / steps));
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace hx
