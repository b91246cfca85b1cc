#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/TriangleTree.h"

namespace hx {

class Data;

/// What a surface is made of.
struct Finish {
    Color color{1};
    float metal = 0;
    float gloss = 0.3f;
    /// The share of the object's emission that this surface gives off.
    float glow = 1;
    /// A repeating picture that multiplies the colour.
    std::string texture;
    /// How strongly the picture's brightness is taken as relief.
    float bump = 0;

    void read(const Data& data);
    bool operator==(const Finish&) const = default;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// Triangles in an object's own space. For a triangle a, b, c the vector cross(b - a, c - a) points out of the solid.
struct Mesh : Tracked {
    /// A run of `indices` with one finish.
    struct Section {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Finish finish;
        /// Which of its object's materials it takes (see `MeshRenderer::materialOf`).
        uint32_t material = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;
    Bounds bounds;

    /// Also forgets the triangles as `hit` last found them.
    void computeBounds();
    /// The distance to the nearest triangle. The first call files the triangles in a tree, which later calls go on
    /// using until `computeBounds`; a copy of the mesh files its own.
    std::optional<float> hit(const Ray& ray) const;

private:
    /// A tree that copies of the mesh do not share, built by whichever thread first needs it.
    struct TreeCache {
        TreeCache() = default;
        TreeCache(const TreeCache&) {}
        TreeCache& operator=(const TreeCache&) {
            tree.store(nullptr);
            return *this;
        }
        mutable std::atomic<std::shared_ptr<const TriangleTree>> tree;
    };
    TreeCache treeCache_;
};

}  // namespace hx
