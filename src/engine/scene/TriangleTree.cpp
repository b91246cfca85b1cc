/*
 * Builds a binary tree of bounding boxes over a mesh's triangles and walks it to find how far
 * along a ray the nearest triangle lies. The constructor makes one box per triangle, and `build`
 * reorders `triangles_` in place so that each leaf owns a contiguous run of it. `hit` takes the
 * boxes from the tree but the corners from the mesh it is given, so indices and positions must
 * still be those the tree was built from.
 */
#include "engine/scene/TriangleTree.h"

#include <algorithm>
#include <array>

#include "engine/scene/Mesh.h"

namespace hx {
namespace {

constexpr uint32_t leafSize = 4;
/// Deep enough for any tree of halves over what 32-bit indices can hold.
constexpr size_t stackDepth = 64;

std::optional<float> hitTriangle(const Ray& ray, const Mesh& mesh, uint32_t first) {
    return ray.hitTriangle(mesh.vertices[mesh.indices[first]].position, mesh.vertices[mesh.indices[first + 1]].position,
                           mesh.vertices[mesh.indices[first + 2]].position);
}

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) {
    const uint32_t count = static_cast<uint32_t>(mesh.indices.size() / 3);
    std::vector<Bounds> boxes(count);
    triangles_.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        // The entry is the triangle's first index, so dividing it by 3 finds its box again after
        // the entries have been reordered.
        triangles_[i] = 3 * i;
        for (int corner = 0; corner < 3; ++corner)
            boxes[i].include(mesh.vertices[mesh.indices[3 * i + corner]].position);
    }
    // A ray that grazes a triangle's edge may be reckoned just outside a box drawn tight round it, so each box is a
    // little larger than what it holds.
    Bounds whole;
    for (const Vertex& vertex : mesh.vertices) whole.include(vertex.position);
    const Vec3 extent = whole.empty() ? Vec3(0) : whole.size();
    // The margin follows the mesh's longest side: 10 units give 0.001. The floor of 1e-3 keeps it
    // above zero for a mesh without extent.
    const float margin = 1e-4f * std::max({extent.x, extent.y, extent.z, 1e-3f});
    nodes_.reserve(2 * count / leafSize + 1);
    nodes_.emplace_back();
    build(0, 0, count, boxes, margin);
}

void TriangleTree::build(uint32_t node, uint32_t first, uint32_t count, const std::vector<Bounds>& boxes,
                         float margin) {
    Bounds bounds;
    Bounds middles;
    for (uint32_t i = first; i < first + count; ++i) {
        const Bounds& box = boxes[triangles_[i] / 3];
        bounds.include(box.min);
        bounds.include(box.max);
        middles.include(box.center());
    }
    nodes_[node].bounds = {bounds.min - margin, bounds.max + margin};
    const Vec3 spread = middles.size();
    // Triangles whose box centres all coincide cannot be told apart by position, so they share one
    // leaf however many they are.
    if (count <= leafSize || std::max({spread.x, spread.y, spread.z}) <= 0) {
        nodes_[node].first = first;
        nodes_[node].count = count;
        return;
    }
    // Halved at the middle triangle along the axis where their middles lie farthest apart.
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    // Nine triangles split into 4 and 5, and the 5 again into 2 and 3.
    const uint32_t half = count / 2;
    std::nth_element(triangles_.begin() + first, triangles_.begin() + first + half, triangles_.begin() + first + count,
                     [&](uint32_t a, uint32_t b) { return boxes[a / 3].center()[axis] < boxes[b / 3].center()[axis]; });
    // The two children lie side by side, so one index finds both. The resize may move every node,
    // which is why nodes are reached by index and no reference is held across it.
    const auto children = static_cast<uint32_t>(nodes_.size());
    nodes_[node].first = children;
    nodes_.resize(nodes_.size() + 2);
    build(children, first, half, boxes, margin);
    build(children + 1, first + half, count - half, boxes, margin);
}

std::optional<float> TriangleTree::hit(const Ray& ray, const Mesh& mesh) const {
    std::optional<float> nearest;
    std::array<uint32_t, stackDepth> stack{};
    size_t depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes_[stack[--depth]];
        const auto enter = ray.hitBounds(node.bounds);
        // A box entered beyond the nearest hit so far cannot hold a closer one.
        if (!enter || (nearest && *enter > *nearest)) continue;
        if (node.count == 0) {
            // The first child is pushed last and so visited first. Each level leaves at most one
            // more node waiting.
            stack[depth++] = node.first + 1;
            stack[depth++] = node.first;
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            const auto distance = hitTriangle(ray, mesh, triangles_[i]);
            if (distance && (!nearest || *distance < *nearest)) nearest = distance;
        }
    }
    return nearest;
}

}  // namespace hx
