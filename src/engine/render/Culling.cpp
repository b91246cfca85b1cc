#include "engine/render/Culling.h"

namespace hx {
namespace {

constexpr uint32_t beforeNearPlane = 1 << 4;

/// A point that is not a number counts as before the near plane, so that it is never given a place on the screen.
uint32_t planesBeyond(const Vec4& p) {
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | !(p.z >= -p.w) << 4 |
           (p.z > p.w) << 5;
}

/// Negative when the corners run clockwise on the screen; right even for corners behind the eye.
float winding(const Vec4& a, const Vec4& b, const Vec4& c) {
    const Vec3 origin(a.x, a.y, a.w);
    return dot(origin, cross(Vec3(b.x, b.y, b.w) - origin, Vec3(c.x, c.y, c.w) - origin));
}

}  // namespace

bool mayBeSeen(const Bounds& bounds, const Mat4& projection) {
    if (bounds.empty()) return false;
    uint32_t shared = ~0u;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        shared &= planesBeyond(projection * Vec4(point, 1));
    }
    return shared == 0;
}

void TriangleCuller::begin(const View& view) {
    view_ = view;
    corners_.clear();
    entries_.clear();
    selected_.clear();
    if (view.drop == Drop::Hidden) cover_.reset(view.size);
}

void TriangleCuller::reserve(const MeshTotals& totals) {
    corners_.reserve(totals.vertices);
    entries_.reserve(totals.meshes);
    selected_.reserve(totals.triangles);
}

size_t TriangleCuller::add(const Mesh& mesh, const Mat4& world) {
    entries_.push_back({&mesh, corners_.size(), sign(glm::determinant(glm::mat3(world)))});
    const Mat4 m = view_.viewProjection * world;
    const Vec3 scale(Vec2(view_.size) / 2.0f, 1), offset(Vec2(scale) - 0.5f, 0);
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3& p = vertex.position;
        const Vec4 projected = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
        corners_.push_back(
            {projected, Vec3(projected) * (1 / projected.w) * scale + offset, planesBeyond(projected), -1});
    }
    return entries_.size() - 1;
}

TriangleCuller::Selection TriangleCuller::select(size_t number, const Mesh::Section& section, Surface surface) {
    const Entry& entry = entries_[number];
    const Corner* corners = corners_.data() + entry.firstCorner;
    const size_t first = selected_.size();
    const uint32_t* triangle = entry.mesh->indices.data() + section.firstIndex;
    for (const uint32_t* end = triangle + section.indexCount; triangle != end; triangle += 3) {
        const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
        if (a.outside & b.outside & c.outside) continue;
        if (!surface.twoSided && winding(a.projected, b.projected, c.projected) * entry.handedness >= 0) continue;
        if (view_.drop != Drop::Averted && !((a.outside | b.outside | c.outside) & beforeNearPlane)) {
            const ScreenTriangle onScreen(a.onScreen, b.onScreen, c.onScreen, view_.size);
            if (!onScreen.mayTouchPixel()) continue;
            if (view_.drop == Drop::Hidden && surface.covers) cover_.add(onScreen);
        }
        selected_.push_back(triangle);
    }
    return {number, first, selected_.size()};
}

bool TriangleCuller::isHidden(const Corner* corners, const uint32_t* triangle) const {
    const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
    if ((a.outside | b.outside | c.outside) & beforeNearPlane) return false;
    return cover_.hides({a.onScreen, b.onScreen, c.onScreen, view_.size});
}

}  // namespace hx
