/*
 * Gathers triangles and turns them into an indexed mesh. Corners at one rounded position meet
 * there, each takes a normal blended from the faces around it, and corners that agree in position,
 * normal and picture coordinate become one vertex. A weld covers the triangles added before it and
 * leaves the surface itself unchanged.
 */
#include "engine/shapes/Surface.h"

#include <map>

namespace hx {
namespace {

constexpr float weldsPerUnit = 100000;
constexpr float leastDoubleArea = 1e-10f;

using Place = std::array<long, 3>;

Place placeOf(glm::vec3 point, float steps) {
    return {std::lround(point.x * steps), std::lround(point.y * steps), std::lround(point.z * steps)};
}

float angleAt(const std::array<Surface::Corner, 3>& corners, size_t k) {
    const glm::vec3 toNext = glm::normalize(corners[(k + 1) % 3].position - corners[k].position);
    const glm::vec3 toPrevious = glm::normalize(corners[(k + 2) % 3].position - corners[k].position);
    // Rounding can take the product just past 1, where acos gives NaN.
    return std::acos(glm::clamp(glm::dot(toNext, toPrevious), -1.0f, 1.0f));
}

}  // namespace

void Surface::triangle(const std::array<Corner, 3>& corners, Shading shading) {
    // Edges shorter than 0.00001 count as none, so a quad that narrows to a point at an axis
    // leaves one triangle.
    for (size_t k = 0; k < 3; ++k)
        if (glm::distance(corners[k].position, corners[(k + 1) % 3].position) * weldsPerUnit < 1) return;
    const glm::vec3 across =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    if (glm::length(across) > leastDoubleArea) faces.push_back({corners, glm::normalize(across), shading});
}

void Surface::quad(const std::array<Corner, 4>& corners, Shading shading) {
    triangle({corners[0], corners[1], corners[2]}, shading);
    triangle({corners[0], corners[2], corners[3]}, shading);
}

glm::vec3 Surface::smoothNormal(const Face& face, const std::vector<FaceCorner>& meeting, float creaseCosine) {
    if (face.shading.flat) return face.normal;
    // With a crease of 0, rounding may shut out even the face itself; this trace of its normal
    // keeps the sum from being zero.
    glm::vec3 sum = face.normal * 1e-6f;
    for (const auto& [other, angle] : meeting) {
        if (other->shading.group != face.shading.group) continue;
        if (glm::dot(other->normal, face.normal) < creaseCosine) continue;
        if (other->shading.flat) return other->normal;
        // Weighting by angle keeps a flat side from counting double where its two triangles meet
        // at a corner.
        sum += other->normal * angle;
    }
    return glm::normalize(sum);
}

ShapeMesh Surface::weld(float creaseDegrees) const {
    std::map<Place, std::vector<FaceCorner>> meetings;
    for (const Face& face : faces)
        for (size_t k = 0; k < 3; ++k)
            meetings[placeOf(face.corners[k].position, weldsPerUnit)].push_back({&face, angleAt(face.corners, k)});

    const float creaseCosine = std::cos(glm::radians(creaseDegrees));
    ShapeMesh mesh;
    std::map<std::array<Place, 3>, std::uint32_t> known;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            const Place place = placeOf(corner.position, weldsPerUnit);
            const glm::vec3 normal = smoothNormal(face, meetings[place], creaseCosine);
            // Normals are compared in steps of 0.01, so nearly equal ones share the vertex of the
            // first.
            const auto [found, isNew] =
                known.try_emplace({place, placeOf(normal, 100), placeOf({corner.uv, 0}, weldsPerUnit)},
                                  static_cast<std::uint32_t>(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back({corner.position, normal, corner.uv});
            mesh.indices.push_back(found->second);
        }
    }
    return mesh;
}

}  // namespace hx
