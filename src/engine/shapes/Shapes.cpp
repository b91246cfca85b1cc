/*
 * Turns one data entry into a finished triangle mesh. buildShape has buildGeometry pick a builder
 * by the first solid key that the entry holds, or extrude a flat figure when it holds none. The
 * builders read their sizes into a profile to turn or a bar of points to sweep, then weld the
 * resulting Surface. Picture coordinates are adjusted last, on the welded mesh.
 */
#include "engine/shapes/Shapes.h"

#include "engine/core/Data.h"
#include "engine/shapes/Figures.h"
#include "engine/shapes/Solids.h"

namespace hx {
namespace {

using Profile = std::vector<Vec2>;
using Bar = std::vector<glm::vec4>;

constexpr float defaultCrease = 50;
constexpr float roundCrease = 80;  // the few sides of a thin wire must still shade as round
constexpr int curveSteps = 4;
constexpr int piecesPerCoil = 14;
constexpr float degreesPerTwistRing = 24;

/// One shape entry, and the space that its sizes and points are written in.
struct Request {
    const Data& value;
    const Data& entry;
    bool upright;

    // Swapping y and z is its own inverse: an upright (1, 2, 3) becomes (1, 3, 2), and the later
    // mapping to z = up restores it.
    Vec3 inShapeSpace(Vec3 written) const { return upright ? Vec3(written.x, written.z, written.y) : written; }
    ShapeMesh welded(const Surface& surface, float crease = defaultCrease) const {
        return surface.weld(entry.get("crease", crease));
    }
};

Profile smoothedProfile(const Profile& profile) {
    Bar points;
    for (const Vec2& point : profile) points.emplace_back(point, 0, 0);
    Profile curve;
    // The curve may overshoot its points, and a radius below zero would cross the axis, so it is
    // held at 0.
    for (const glm::vec4& point : smoothed(points, curveSteps, false))
        curve.emplace_back(std::max(point.x, 0.0f), point.y);
    return curve;
}

/// A twist bends every edge of the profile, which therefore needs points along it.
Profile subdivided(const Profile& profile, float twist) {
    const auto edges = static_cast<float>(profile.size() - 1);
    // The twist is shared equally among the edges and rounded down: 180 degrees over 3 edges gives
    // 180 / 24 / 3 = 2.5, so 2 pieces each. Without a twist the profile stays as it was.
    const int steps = std::max(1, static_cast<int>(std::abs(twist) / degreesPerTwistRing / edges));
    Profile finer{profile.front()};
    for (size_t k = 1; k < profile.size(); ++k)
        for (int step = 1; step <= steps; ++step)
            finer.push_back(glm::mix(profile[k - 1], profile[k], static_cast<float>(step) / steps));
    return finer;
}

Surface turned(const Profile& profile, const Data& entry) {
    if (profile.size() < 2) throw ShapeError("expected a profile of at least two points");
    // A sweep may be written either way round; lathed needs the smaller angle first, or its faces
    // would turn inside out.
    const Vec2 sweep = entry.get("sweep", Vec2(0, 360));
    Lathe options{.faceted = entry.has("facets"),
                  .from = std::min(sweep.x, sweep.y),
                  .to = std::max(sweep.x, sweep.y),
                  .flutes = entry.get("flutes", 0),
                  .twist = entry.get("twist", 0.0f),
                  .wrap = entry.get("wrap", false)};
    if (options.flutes) options.fluteDepth = entry.get("fluteDepth", 0.08f);
    const int allRound = sidesFor(std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x);
    // Each flute gets the same whole number of sides, at least two so that it has both a crest and
    // a groove: 12 flutes with 40 sides all round make 12 * 3 = 36. The inner max avoids dividing
    // by zero when there are no flutes.
    const int fluted = options.flutes * std::max(2, allRound / std::max(options.flutes, 1));
    const float share = (options.to - options.from) / 360;
    // A part turn needs only its share, rounded up: 24 sides over 100 degrees make 7. An empty
    // sweep gives 0, which is refused below unless the entry sets its own number.
    const int sides = static_cast<int>(std::ceil((options.flutes ? fluted : allRound) * share));
    options.sides = entry.get("facets", entry.get("sides", sides));
    if (options.sides < 1) throw ShapeError("expected at least one side");
    return lathed(subdivided(profile, options.twist), options);
}

/// A stretch of an ellipse as a profile; angles rise from the equator.
Profile ovalProfile(Vec2 centre, Vec2 radii, float from, float to, int steps) {
    Profile profile;
    for (int k = 0; k <= steps; ++k)
        profile.push_back(centre + radii * onClock(90 - from - (to - from) * k / steps, 1));
    return profile;
}

ShapeMesh barAlong(const Bar& points, const Request& request, bool closed = false) {
    // This also refuses a coil of zero turns, which arrives without points.
    if (points.size() < 2) throw ShapeError("expected at least two points");
    // All rings of a bar have the same number of sides, so the thickest point decides it.
    const float thickest = std::ranges::max(points, {}, [](glm::vec4 point) { return point.w; }).w;
    return request.welded(swept(points, request.entry.get("sides", sidesFor(thickest) * 3 / 4), closed), roundCrease);
}

/// `radius` of a bar is one number, or the radii at its two ends.
float barRadius(const Request& request, float along) {
    const Vec2 ends = request.entry.require("radius").as<Vec2>();
    return glm::mix(ends.x, ends.y, along);
}

ShapeMesh coil(const Request& request, Vec2 radii, float length) {
    const float turns = request.entry.get("turns", 2.0f);
    const int steps = static_cast<int>(std::ceil(std::abs(turns) * piecesPerCoil));
    Bar points;
    for (int k = 0; k <= steps && steps > 0; ++k) {
        const float along = static_cast<float>(k) / steps;
        points.emplace_back(onClock(360 * turns * along, glm::mix(radii.x, radii.y, along)), length * along,
                            barRadius(request, along));
    }
    return barAlong(points, request);
}

ShapeMesh buildBox(const Request& request) {
    const Vec3 size = request.inShapeSpace(request.value.as<Vec3>());
    // The small triangle at a box corner leans 54.7 degrees from the faces beside it. The crease
    // must be wider than that for it to take their normals, yet below the 90 degrees between the
    // faces themselves.
    return request.welded(bevelledBox(size, request.entry.get("bevel", 0.004f)), 60);
}

ShapeMesh buildQuad(const Request& request) {
    return request.welded(extruded({rectContour(request.value.as<Vec2>(), 0)}, {}));
}

ShapeMesh buildLathe(const Request& request) {
    const auto profile = request.value.as<Profile>();
    return request.welded(
        turned(request.entry.get("smooth", false) ? smoothedProfile(profile) : profile, request.entry));
}

ShapeMesh buildCylinder(const Request& request) {
    const Vec2 size = request.value.as<Vec2>();
    const float bevel = request.entry.get("bevel", 0.0f);
    // Runs from the middle of the foot out, up the wall and over the bevel to the middle of the
    // top. Without a bevel two points coincide, and the band between them is dropped for want of
    // area. The crease of 40 keeps the 45 degree bevel crisp.
    const Profile profile{{0, 0}, {size.x, 0}, {size.x, size.y - bevel}, {size.x - bevel, size.y}, {0, size.y}};
    return request.welded(turned(profile, request.entry), 40);
}

ShapeMesh buildSphere(const Request& request) {
    const Vec3 radii = request.inShapeSpace(request.value.as<Vec3>());
    // Pole to pole is half a turn, hence half as many rings as sides.
    const int rings = std::max(4, request.entry.get("sides", sidesFor(radii.x)) / 2);
    const Profile profile = ovalProfile({}, {radii.x, radii.z}, -90, 90, rings);
    ShapeMesh mesh = request.welded(turned(profile, request.entry), roundCrease);
    for (ShapeVertex& vertex : mesh.vertices) {
        // Turning gives equal radii in x and y, so y is stretched afterwards. Normals scale
        // inversely to stay at right angles to the surface: with radii of 1 and 2, positions
        // double in y while normals halve in y before they are normalised.
        vertex.position.y *= radii.y / radii.x;
        vertex.normal = glm::normalize(vertex.normal * Vec3(1, radii.x / radii.y, 1));
    }
    return mesh;
}

ShapeMesh buildDome(const Request& request) {
    const Vec2 radii = request.value.as<Vec2>();
    const int rings = std::max(2, sidesFor(radii.x) / 6);
    return request.welded(turned(ovalProfile({}, radii, 0, 90, rings), request.entry), roundCrease);
}

ShapeMesh buildTorus(const Request& request) {
    const Vec2 radii = request.value.as<Vec2>();
    // A full loop from the bottom through the outer side, which keeps the solid on the left. Its
    // first and last points coincide, and welding by position smooths the seam.
    const Profile profile = ovalProfile({radii.x, 0}, Vec2(radii.y), -90, 270, sidesFor(radii.y) * 3 / 4);
    return request.welded(turned(profile, request.entry), roundCrease);
}

ShapeMesh buildGem(const Request& request) {
    const float radius = request.value.as<float>();
    const float crown = request.entry.get("depth", radius * 0.55f);
    const int facets = std::max(3, request.entry.get("facets", 8));
    const Profile profile{
        {0, -crown * 1.4f}, {radius, 0}, {radius * 0.8f, crown * 0.6f}, {radius * 0.48f, crown}, {0, crown}};
    ShapeMesh mesh = request.welded(lathed(profile, {.sides = facets, .faceted = true}), 1);
    // A gem's picture shows what is seen inside it, so it spans all the facets.
    for (ShapeVertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position) / (2 * radius) + 0.5f;
    return mesh;
}

ShapeMesh buildTube(const Request& request) {
    const std::vector<Data>& written = request.value.items();
    Bar points;
    for (const Data& point : written) {
        const Vec3 place = point.items().size() == 2 ? Vec3(point.as<Vec2>(), 0) : point.as<Vec3>();
        // The radius follows the index of the point, not the length: 5 points stand at 0, 0.25,
        // 0.5, 0.75 and 1. The max keeps a single point from dividing by zero.
        const float along = static_cast<float>(points.size()) / std::max(written.size() - 1.0f, 1.0f);
        points.emplace_back(request.inShapeSpace(place), barRadius(request, along));
    }
    const bool closed = request.entry.get("closed", false);
    // Radii are smoothed together with the places, as the fourth coordinate.
    if (request.entry.get("smooth", false) && points.size() > 2) points = smoothed(points, curveSteps, closed);
    return barAlong(points, request, closed);
}

ShapeMesh buildSpring(const Request& request) {
    const Vec2 size = request.value.as<Vec2>();
    return coil(request, Vec2(size.x), size.y);
}

ShapeMesh buildSpiral(const Request& request) {
    return coil(request, request.value.as<Vec2>(), 0);
}

struct SolidKind {
    std::string_view key;
    ShapeMesh (*build)(const Request&);
};

// The order matters when an entry holds several of these keys: the first one listed here is built.
constexpr std::array solidKinds{
    SolidKind{"box", buildBox},       SolidKind{"quad", buildQuad},     SolidKind{"lathe", buildLathe},
    SolidKind{"sphere", buildSphere}, SolidKind{"dome", buildDome},     SolidKind{"cylinder", buildCylinder},
    SolidKind{"torus", buildTorus},   SolidKind{"gem", buildGem},       SolidKind{"tube", buildTube},
    SolidKind{"spring", buildSpring}, SolidKind{"spiral", buildSpiral},
};

// A setting that a builder starts to read must be added here, or isShapeKey will deny it.
constexpr auto settingKeys =
    std::to_array<std::string_view>({"depth", "bevel", "peak", "back", "radius", "sides", "facets", "sweep", "flutes",
                                     "fluteDepth", "twist", "wrap", "smooth", "closed", "turns", "crease", "uv"});

ShapeMesh buildGeometry(const Data& entry, bool upright) {
    for (const SolidKind& kind : solidKinds)
        if (entry.has(kind.key)) return kind.build({entry[kind.key], entry, upright});

    const std::optional<Outline> figure = readFigure(entry);
    if (!figure) throw ShapeError("expected a shape, such as box, lathe, rect, circle or glyph");
    const Extrusion options{.depth = entry.get("depth", 0.0f),
                            .bevel = entry.get("bevel", 0.0f),
                            .peak = entry.get("peak", 0.0f),
                            .back = entry.get("back", false)};
    return extruded(*figure, options).weld(entry.get("crease", defaultCrease));
}

/// Stretches the rectangle [left, bottom, right, top] of the picture over the whole shape.
void fitPicture(ShapeMesh& mesh, const std::vector<float>& area) {
    if (area.size() != 4) throw ShapeError("expected uv to be fit, a number, or [left, bottom, right, top]");
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const ShapeVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.uv);
        high = glm::max(high, vertex.uv);
    }
    for (ShapeVertex& vertex : mesh.vertices)
        vertex.uv = glm::mix(Vec2(area[0], area[1]), Vec2(area[2], area[3]), (vertex.uv - low) / (high - low));
}

}  // namespace

ShapeMesh buildShape(const Data& entry, bool upright) {
    ShapeMesh mesh = buildGeometry(entry, upright);
    const Data& uv = entry["uv"];
    // A number scales about the centre of the picture: with 2, a coordinate of 0.75 becomes 1.
    // Without a uv setting, only an entry with a quad key is fitted; the others keep what their
    // builder gave them.
    if (uv.isNumber())
        for (ShapeVertex& vertex : mesh.vertices) vertex.uv = (vertex.uv - 0.5f) * uv.as<float>() + 0.5f;
    else if (uv.isList())
        fitPicture(mesh, uv.as<std::vector<float>>());
    else if (uv.isNull() ? entry.has("quad") : uv.choice<int>({"fit"}) == 0)
        fitPicture(mesh, {0, 0, 1, 1});
    return mesh;
}

bool isShapeKey(std::string_view key) {
    return std::ranges::count(solidKinds, key, &SolidKind::key) || std::ranges::count(settingKeys, key) ||
           isFigureKey(key);
}

}  // namespace hx
