#include "engine/render/Culling.h"

namespace hx {
namespace {

uint32_t planesBeyond(const Vec4& p) {
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 | (p.z > p.w) << 5;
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

size_t TriangleCuller::add(const Mesh& mesh, const Mat4& world, const Mat4& viewProjection) {
    entries_.push_back({&mesh, corners_.size(), sign(glm::determinant(glm::mat3(world)))});
    const Mat4 m = viewProjection * world;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3& p = vertex.position;
        const Vec4 projected = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
        corners_.push_back({projected, planesBeyond(projected), -1});
    }
    return entries_.size() - 1;
}

void TriangleCuller::clear() {
    corners_.clear();
    entries_.clear();
}

}  // namespace hx
