#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"

namespace hx {

struct Mesh;

/// Nested boxes round a mesh's triangles, a few triangles to the smallest, so that a ray is tried only against the
/// triangles in the boxes that it passes through. It answers as trying them all would.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh);

    /// The distance to the nearest triangle of `mesh`, the one that the tree was built from.
    std::optional<float> hit(const Ray& ray, const Mesh& mesh) const;

private:
    struct Node {
        Bounds bounds;
        /// For a leaf, its first entry in `triangles_`; otherwise the first of its two children in `nodes_`.
        uint32_t first = 0;
        /// How many triangles a leaf holds; 0 for a node with children.
        uint32_t count = 0;
    };

    void build(uint32_t node, uint32_t first, uint32_t count, const std::vector<Bounds>& boxes, float margin);

    std::vector<Node> nodes_;
    /// Each triangle's first entry in the mesh's indices, in the order of the leaves.
    std::vector<uint32_t> triangles_;
};

}  // namespace hx
