#pragma once

#include "engine/shapes/Outline.h"
#include "engine/shapes/Surface.h"

namespace hx {

struct Extrusion {
    float depth = 0;  ///< 0 gives the front face alone
    float bevel = 0;
    float peak = 0;     ///< draws the front up to a point over the origin, in facets
    bool back = false;  ///< closes the back, which usually lies against something
};

/// The figure, standing on out = 0.
Surface extruded(const Outline& figure, const Extrusion& options);

struct Lathe {
    int sides = 16;
    bool faceted = false;  ///< flat sides, with the radius measured to their middles
    float from = 0;        ///< degrees clockwise from up
    float to = 360;
    int flutes = 0;
    float fluteDepth = 0;  ///< as a fraction of the radius
    float twist = 0;       ///< degrees over the whole profile
    bool wrap = false;     ///< uv runs around and along, in place of being draped over the top
};

/// Turns a profile of (radius, out) points about the out axis. The solid lies to the left of the profile's way, so
/// a knob's profile starts at its foot and ends in the middle of its top.
Surface lathed(const std::vector<glm::vec2>& profile, const Lathe& options);

/// A box around the origin with rounded edges.
Surface bevelledBox(glm::vec3 size, float bevel);

/// A round bar through the points, each with its radius as the fourth coordinate.
Surface swept(const std::vector<glm::vec4>& points, int sides, bool closed);

/// A curve through all the points, in `steps` pieces from each to the next.
std::vector<glm::vec4> smoothed(const std::vector<glm::vec4>& points, int steps, bool closed);

}  // namespace hx
