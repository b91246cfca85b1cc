#pragma once

#include <span>
#include <vector>

#include "engine/render/PixelCover.h"
#include "engine/scene/Mesh.h"

namespace hx {

/// How much some meshes hold.
struct MeshTotals {
    size_t meshes = 0, sections = 0, vertices = 0, triangles = 0;

    void add(const Mesh& mesh) {
        ++meshes;
        sections += mesh.sections.size();
        vertices += mesh.vertices.size();
        triangles += mesh.indices.size() / 3;
    }
};

/// False when the box lies wholly outside the view that `projection` takes it into.
bool mayBeSeen(const Bounds& bounds, const Mat4& projection);

/// Picks the triangles of meshes that a view can show. A software renderer shades vertices on one thread, so each
/// triangle that never reaches it is time won. For each frame: `begin`, `add` the meshes, `select` from all of their
/// sections, and then `emit`.
class TriangleCuller {
public:
    /// Which triangles are left out. Each takes in those before it; the last two need one sample to a pixel.
    enum class Drop {
        /// Outside the view, or facing away.
        Averted,
        /// Touching no pixel's centre.
        Unsampled,
        /// Wholly behind others.
        Hidden
    };
    struct View {
        Mat4 viewProjection;
        glm::ivec2 size;
        Drop drop = Drop::Averted;
    };
    struct Surface {
        bool twoSided = false;
        /// It hides what lies behind it.
        bool covers = false;
    };
    /// The triangles of one section that are left.
    struct Selection {
        size_t number = 0, first = 0, end = 0;
    };

    void begin(const View& view);
    /// Makes room for this much, so that a frame need not allocate when more comes into view.
    void reserve(const MeshTotals& totals);
    /// Projects a mesh's vertices, and returns the number by which to ask for its triangles.
    size_t add(const Mesh& mesh, const Mat4& world);
    Selection select(size_t number, const Mesh::Section& section, Surface surface);

    /// Appends the triangles that are not hidden to `indices`, and `makeVertex(vertex, projected)` for each of their
    /// corners to `vertices`.
    template <class Output, class MakeVertex>
    void emit(const Selection& selection, std::vector<Output>& vertices, std::vector<uint32_t>& indices,
              MakeVertex makeVertex) {
        const Entry& entry = entries_[selection.number];
        Corner* corners = corners_.data() + entry.firstCorner;
        const auto firstOfSection = static_cast<int32_t>(vertices.size());
        for (size_t i = selection.first; i < selection.end; ++i) {
            if (view_.drop == Drop::Hidden && isHidden(corners, selected_[i])) continue;
            for (uint32_t index : std::span(selected_[i], 3)) {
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
        /// As a ScreenTriangle has it. Meaningless for a corner nearer than the near plane.
        Vec3 onScreen;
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

    bool isHidden(const Corner* corners, const uint32_t* triangle) const;

    View view_;
    std::vector<Corner> corners_;
    std::vector<Entry> entries_;
    /// Each points at three indices of its mesh.
    std::vector<const uint32_t*> selected_;
    PixelCover cover_;
};

}  // namespace hx
