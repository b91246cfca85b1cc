#pragma once

#include <span>
#include <vector>

#include "engine/render/PixelCover.h"
#include "engine/render/Workers.h"
#include "engine/scene/Mesh.h"

namespace hx {

/// How much some meshes hold.
struct MeshTotals {
    size_t meshes = 0, sections = 0, vertices = 0, triangles = 0;
    /// The vertices of the largest mesh.
    size_t mostVertices = 0;

    void add(const Mesh& mesh) {
        ++meshes;
        sections += mesh.sections.size();
        vertices += mesh.vertices.size();
        triangles += mesh.indices.size() / 3;
        mostVertices = std::max(mostVertices, mesh.vertices.size());
    }
};

/// The room that a frame's meshes may need: those that run now, or, where it is more, every mesh of the loaded scene,
/// shown or hidden, so that a part that shows later takes no room in the middle of play.
MeshTotals roomForMeshes();

/// False when the box lies wholly outside the view that `projection` takes it into.
bool mayBeSeen(const Bounds& bounds, const Mat4& projection);

/// Picks the triangles of meshes that a view can show. A software renderer shades vertices on one thread, so each
/// triangle that never reaches it is time won. For each frame: `begin`, `add` the meshes, `select` from all of their
/// sections, and then `emit`.
///
/// Or, to share the work out among `Workers` while giving the same triangles and corners in the same order: `begin`
/// with the workers, `add` the meshes, `plan` the sections in the order in which they are to be written, `sift`, and
/// then `emitInto` each planned section the place that the `Counts` of those before it leave.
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
        /// For a depth map drawn with a polygon offset. A triangle that reaches past the far plane, which cuts it,
        /// then covers nothing.
        PixelCover::Lift lift{};
        /// What the last view's triangles covered still hides what is added now: they are drawn first, into the same
        /// map. It must be of the same size and lift.
        bool keepsCover = false;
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

    struct Counts {
        size_t vertices = 0, indices = 0;
    };

    void begin(const View& view, Workers* workers = nullptr);
    /// Makes room for this much, so that a frame need not allocate when more comes into view.
    void reserve(const MeshTotals& totals);
    /// Projects a mesh's vertices, or with workers has them projected by `sift`, and returns the number by which to ask
    /// for its triangles.
    size_t add(const Mesh& mesh, const Mat4& world);
    Selection select(size_t number, const Mesh::Section& section, Surface surface);

    /// Returns the number by which to ask for what `sift` leaves of the section.
    size_t plan(size_t number, const Mesh::Section& section, Surface surface);
    /// Does for all that was added and planned what `select` and `emit` would, as far as it can before the places
    /// are known.
    void sift();
    Counts counts(size_t planned) const {
        const Planned& section = planned_[planned];
        return {section.vertices, 3 * (section.end - section.first)};
    }
    /// Writes what `emit` would have appended, where the section's vertex is numbered `firstVertex + i` at
    /// `vertices[i]`. Sections may be written at once, each on a thread of `Workers::forEach` given as `thread`, with
    /// only a few of the workers let join (`Workers::Few`), as each thread keeps room of its own.
    template <class Output, class MakeVertex>
    void emitInto(size_t planned, int thread, Output* vertices, uint32_t* indices, uint32_t firstVertex,
                  MakeVertex makeVertex) {
        const Planned& section = planned_[planned];
        const Entry& entry = entries_[section.number];
        const uint32_t* meshIndices = entry.mesh->indices.data();
        // Numbered again as `sift` numbered it, under a stamp of its own.
        const uint32_t stamp = firstStamp_ + static_cast<uint32_t>(planned_.size() + planned);
        uint32_t* seenFor = seenFor_[thread].data();
        uint32_t* seenAs = seenAs_[thread].data();
        uint32_t count = 0;
        for (uint32_t triangle : std::span(selected_).subspan(section.first, section.end - section.first)) {
            for (uint32_t index : std::span(meshIndices + triangle, 3)) {
                if (seenFor[index] != stamp) {
                    seenFor[index] = stamp;
                    seenAs[index] = count;
                    vertices[count++] = makeVertex(entry.mesh->vertices[index], entry.project(index));
                }
                *indices++ = firstVertex + seenAs[index];
            }
        }
    }

    /// Appends the triangles that are not hidden to `indices`, and `makeVertex(vertex, projected)` for each of their
    /// corners to `vertices`.
    template <class Output, class MakeVertex>
    void emit(const Selection& selection, std::vector<Output>& vertices, std::vector<uint32_t>& indices,
              MakeVertex makeVertex) {
        const Entry& entry = entries_[selection.number];
        const Corner* corners = corners_.data() + entry.firstCorner;
        int32_t* emittedAs = emittedAs_.data() + entry.firstCorner;
        const uint32_t* meshIndices = entry.mesh->indices.data();
        const auto firstOfSection = static_cast<int32_t>(vertices.size());
        for (size_t i = selection.first; i < selection.end; ++i) {
            const uint32_t* triangle = meshIndices + selected_[i];
            if (view_.drop == Drop::Hidden && isHidden(corners, triangle)) continue;
            for (uint32_t index : std::span(triangle, 3)) {
                if (emittedAs[index] < firstOfSection) {
                    emittedAs[index] = static_cast<int32_t>(vertices.size());
                    vertices.push_back(makeVertex(entry.mesh->vertices[index], entry.project(index)));
                }
                indices.push_back(static_cast<uint32_t>(emittedAs[index]));
            }
        }
    }

private:
    /// Half of what its place in the view would take: the largest scenes have a hundred thousand of them, and a
    /// triangle that reaches before the near plane, the only one that needs that place, is seldom.
    struct Corner {
        /// As a ScreenTriangle has it. Meaningless for a corner nearer than the near plane.
        Vec3 onScreen;
        /// A bit for each plane of the view that the corner lies beyond.
        uint32_t outside;
    };
    struct Entry {
        const Mesh* mesh;
        size_t firstCorner;
        /// -1 for a mirrored object.
        float handedness;
        /// From the mesh into the view.
        Mat4 projection;

        /// Where the view takes a vertex: the same to the bit wherever it is worked out.
        Vec4 project(uint32_t index) const {
            const Mat4& m = projection;
            const Vec3& p = mesh->vertices[index].position;
            return m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
        }
    };

    struct Planned {
        size_t number;
        const Mesh::Section* section;
        Surface surface;
        /// Its triangles are at [first, end) in `selected_`.
        size_t first, end, vertices;
        /// Its runs in `picks_`.
        size_t firstPick, endPick;
    };
    /// What one thread takes at a time, so that a large mesh does not keep the others waiting.
    struct Projection {
        size_t entry;
        uint32_t firstVertex, endVertex;
    };
    struct Pick {
        size_t planned;
        /// Of the section's triangles. Those picked are at [first + start, end) in `selected_`, and those that cover
        /// at [first + start, coveringEnd) in `covering_`, where first is the section's.
        uint32_t start, stop;
        size_t end, coveringEnd;
        /// The screen rows that those that cover reach, all together.
        float lowest, highest;
    };

    void project(const Entry& entry, uint32_t firstVertex, uint32_t endVertex);
    /// Whether the triangle faces the eye, or the surface may be seen from behind.
    static bool faces(const Entry& entry, const uint32_t* triangle, Surface surface, const Corner& a, const Corner& b,
                      const Corner& c);
    bool isHidden(const Corner* corners, const uint32_t* triangle) const;
    /// Whether a triangle with these corners, large enough and of a surface that covers, may go into the cover.
    bool mayCover(const Corner& a, const Corner& b, const Corner& c) const;
    template <bool lifted>
    void pick(Pick& run);
    void cover(int firstRow, int endRow);
    void dropHidden(Pick& run);
    void number(Planned& section, int thread);

    View view_;
    Workers* workers_ = nullptr;
    std::vector<Planned> planned_;
    std::vector<Projection> projections_;
    std::vector<Pick> picks_;
    /// The triangles that may cover, each as its place in `selected_` after the first of its run's, where `extents_`
    /// holds the rows that it reaches, which each band of the cover looks at. A run is short enough for 16 bits.
    std::vector<uint16_t> covering_;
    /// For each thread, by vertex of the mesh at hand, the stamp of the section for which the vertex was last
    /// numbered, and as what. Each planned section has two stamps that no section had before, one for `sift` and one
    /// for `emitInto`, from `firstStamp_` on.
    std::vector<uint32_t> seenFor_[Workers::fewThreads], seenAs_[Workers::fewThreads];
    uint32_t firstStamp_ = 1;
    size_t lastPlanned_ = 0;
    /// Of which the first `cornersUsed_` belong to the meshes added since `begin`.
    std::vector<Corner> corners_;
    size_t cornersUsed_ = 0;
    /// Without workers, beside each corner, the vertex that `emit` wrote for it, or -1 before it has.
    std::vector<int32_t> emittedAs_;
    std::vector<Entry> entries_;
    /// Each is the place of a triangle's first index in its mesh's indices.
    std::vector<uint32_t> selected_;
    /// Where the triangle picked into the same place of `selected_` lies, as the cover needs it to drop the hidden.
    std::vector<PixelCover::Extent> extents_;
    PixelCover cover_;
};

}  // namespace hx
