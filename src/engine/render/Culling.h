#pragma once

#include <span>
#include <vector>

#include "engine/scene/Mesh.h"

namespace hx {

/// False when the box lies wholly outside the view that `projection` takes it into.
bool mayBeSeen(const Bounds& bounds, const Mat4& projection);

/// Picks the triangles of meshes that a view can show. A software renderer shades vertices on one thread, so each
/// triangle that never reaches it is time won.
class TriangleCuller {
public:
    /// Projects a mesh's vertices, and returns the number by which to ask for its triangles.
    size_t add(const Mesh& mesh, const Mat4& world, const Mat4& viewProjection);
    void clear();

    enum class Sides { Front, Both };

    /// Appends the section's visible triangles to `indices`, and `makeVertex(vertex, projected)` for each of their
    /// corners to `vertices`.
    template <class Output, class MakeVertex>
    void emit(size_t number, const Mesh::Section& section, Sides sides, std::vector<Output>& vertices,
              std::vector<uint32_t>& indices, MakeVertex makeVertex) {
        const Entry& entry = entries_[number];
        Corner* corners = &corners_[entry.firstCorner];
        const auto firstOfSection = static_cast<int32_t>(vertices.size());
        const uint32_t* triangle = entry.mesh->indices.data() + section.firstIndex;
        for (const uint32_t* end = triangle + section.indexCount; triangle != end; triangle += 3) {
            const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
            if (a.outside & b.outside & c.outside) continue;
            if (sides == Sides::Front && winding(a.projected, b.projected, c.projected) * entry.handedness >= 0) continue;
            for (uint32_t index : std::span(triangle, 3)) {
                Corner& corner = corners[index];
                if (corner.emittedAs < firstOfSection) {
                    corner.emittedAs = static_cast<int32_t>(vertices.size());
                    vertices.push_back(makeVertex(entry.mesh->vertices[index], corner.projected));
                }
                indices.push_back(static_cast<uint32_t>(corner.emittedAs));
            }
        }
    }

private:
    struct Corner {
        Vec4 projected;
        /// A bit for each plane of the view that the corner lies beyond.
        uint32_t outside;
        int32_t emittedAs;
    };
    struct Entry {
        const Mesh* mesh;
        size_t firstCorner;
        /// -1 for a mirrored object.
        float handedness;
    };

    /// Negative when the corners run clockwise on the screen; right even for corners behind the eye.
    static float winding(const Vec4& a, const Vec4& b, const Vec4& c) {
        const Vec3 origin(a.x, a.y, a.w);
        return dot(origin, cross(Vec3(b.x, b.y, b.w) - origin, Vec3(c.x, c.y, c.w) - origin));
    }

    std::vector<Corner> corners_;
    std::vector<Entry> entries_;
};

}  // namespace hx
