/*
 * Leaves out of the meshes the triangles that a view cannot show, by way of flat arrays that all
 * the steps share. Without workers, `add` projects the vertices at once and `select` sifts a
 * section's triangles, putting those that cover into the cover as it goes. With workers, `add` and
 * `plan` just write down runs of work, and `sift` then does them in stages: project, pick, cover,
 * drop the hidden, number. Each stage reads what the one before it wrote, so their order is fixed.
 * Within a stage the runs write to separate stretches of the arrays, and so need no locks.
 */
#include "engine/render/Culling.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// Every mesh under the world, whether its object runs or not.
MeshTotals wholeScene() {
    MeshTotals totals;
    Scenes::world().visit([&](const SceneObject& object) {
        // A mesh that several objects share is counted once for each of them, as
        // `TriangleCuller::add` keeps corners of its own for each time that it is given a mesh.
        if (const MeshRenderer* renderer = object.get<MeshRenderer>(); renderer && renderer->mesh)
            totals.add(*renderer->mesh);
    });
    return totals;
}

// These must stay the bits that `planesBeyond` gives to the two ends of z.
constexpr uint32_t beforeNearPlane = 1 << 4, beyondFarPlane = 1 << 5;
/// The cover is built in this many bands of rows, taken by the workers as they come free. Each band looks at every
/// triangle that covers, so more cost more, and fewer leave threads idle when a band is crowded.
constexpr int coverBands = 8 * Workers::threads;
/// The most that one thread takes of a mesh at a time.
constexpr uint32_t verticesPerRun = 4096;
constexpr uint32_t trianglesPerRun = 1024;
// Places in a run go from 0 to `trianglesPerRun - 1`, so a run of 65536 would still fit.
static_assert(trianglesPerRun <= 1 << 16, "a covering triangle is kept as its place in its run, in 16 bits");

// Rounds up: 4096 vertices make one run, 4097 make two, and an empty mesh makes none.
uint32_t runsOf(size_t count, uint32_t perRun) {
    return static_cast<uint32_t>((count + perRun - 1) / perRun);
}

/// A point that is not a number counts as before the near plane, so that it is never given a place on the screen.
uint32_t planesBeyond(const Vec4& p) {
    // From bit 0 on: left, right, bottom, top, near, far. The point (3, 0, 2, 1) is beyond the
    // right and the far plane and gives 2 + 32 = 34. Nothing is divided by w, so the answer holds
    // for points behind the eye too.
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | !(p.z >= -p.w) << 4 |
           (p.z > p.w) << 5;
}

/// Negative when the corners run clockwise on the screen; right even for corners behind the eye.
float winding(const Vec4& a, const Vec4& b, const Vec4& c) {
    // The determinant of the three corners as (x, y, w). Not dividing by w is what keeps its sign
    // right when some w are negative. The corners (0, 0, 1), (1, 0, 1), (0, 1, 1) run
    // counter-clockwise and give 1.
    const Vec3 origin(a.x, a.y, a.w);
    return dot(origin, cross(Vec3(b.x, b.y, b.w) - origin, Vec3(c.x, c.y, c.w) - origin));
}

/// The same for corners beyond the near plane, which lie before the eye, by their places on the screen.
float winding(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Twice the signed area: (0, 0), (4, 0), (0, 2) give 4 * 2 - 0 * 0 = 8.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

// Errs towards true. A box is refused when all eight corners lie beyond one and the same plane, so
// one that passes outside a corner of the view, with some corners beyond one plane and the rest
// beyond another, is let through.
bool mayBeSeen(const Bounds& bounds, const Mat4& projection) {
    if (bounds.empty()) return false;
    // All bits are set at first, so that the first corner's planes stand as they are.
    uint32_t shared = ~0u;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number chooses the box's maximum on one axis: corner 5 takes the
        // greatest x, the least y and the greatest z.
        const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        shared &= planesBeyond(projection * Vec4(point, 1));
    }
    return shared == 0;
}

// Numbers handed out by `add` and `plan` before this are void, as their lists start again. The
// lists keep their memory, and `corners_` even its length, so that a view of about the same size
// need not allocate.
void TriangleCuller::begin(const View& view, Workers* workers) {
    view_ = view;
    workers_ = workers;
    cornersUsed_ = 0;
    entries_.clear();
    selected_.clear();
    planned_.clear();
    projections_.clear();
    picks_.clear();
    // A view that drops less than the hidden leaves the cover untouched, as it never reads it.
    if (view.drop == Drop::Hidden && !view.keepsCover) cover_.reset(view.size, view.lift);
}

MeshTotals roomForMeshes() {
    static int judgedLoad = -1;
    static MeshTotals scene;
    // Walking the whole scene is done once for each load. Objects made later are missing from
    // `scene`, but count in `running` while they run.
    if (const int load = Scenes::loadCount(); load != judgedLoad) {
        judgedLoad = load;
        scene = wholeScene();
    }
    MeshTotals running;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (renderer->mesh) running.add(*renderer->mesh);
    }
    // The larger is taken field by field, so the result may match neither: 10 running meshes of
    // 5000 vertices against 40 in the scene of 3000 give room for 40 and 5000.
    return {.meshes = std::max(running.meshes, scene.meshes),
            .sections = std::max(running.sections, scene.sections),
            .vertices = std::max(running.vertices, scene.vertices),
            .triangles = std::max(running.triangles, scene.triangles),
            .mostVertices = std::max(running.mostVertices, scene.mostVertices)};
}

// Comes after `begin`, which sets the workers that decide which arrays are needed.
void TriangleCuller::reserve(const MeshTotals& totals) {
    corners_.reserve(totals.vertices);
    entries_.reserve(totals.meshes);
    selected_.reserve(totals.triangles);
    if (!workers_) return emittedAs_.reserve(totals.vertices);
    planned_.reserve(totals.sections);
    // Rounding up costs each mesh at most one run beyond its share of the total. Two meshes of
    // 5000 vertices make two runs each, and the sum gives 2 + 10000 / 4096 = 4.
    projections_.reserve(totals.meshes + totals.vertices / verticesPerRun);
    picks_.reserve(totals.sections + totals.triangles / trianglesPerRun);
    covering_.reserve(totals.triangles);
    extents_.reserve(totals.triangles);
    for (int thread = 0; thread < Workers::fewThreads; ++thread) {
        // With workers this is more than a saving: `number` and `emitInto` write here by vertex
        // without growing the arrays, so no mesh that is planned may have more vertices than
        // `mostVertices`. New places hold 0, which is no section's stamp.
        if (seenFor_[thread].size() >= totals.mostVertices) continue;
        seenFor_[thread].resize(totals.mostVertices);
        seenAs_[thread].resize(totals.mostVertices);
    }
}

size_t TriangleCuller::add(const Mesh& mesh, const Mat4& world) {
    // The mesh is kept by its address and must stay where it is until its triangles are written
    // out.
    entries_.push_back({&mesh, cornersUsed_, sign(glm::determinant(glm::mat3(world))), view_.viewProjection * world});
    // The corners are all written when projected: those kept from an earlier frame need not be cleared first.
    cornersUsed_ += mesh.vertices.size();
    if (corners_.size() < cornersUsed_) corners_.resize(cornersUsed_);
    const auto vertices = static_cast<uint32_t>(mesh.vertices.size());
    if (!workers_) {
        project(entries_.back(), 0, vertices);
        // The -1 is below the first vertex of any section, so `emit` writes a vertex when it first
        // meets it. A number left by an earlier section is below it as well, as long as the
        // sections append to the same vertices.
        if (emittedAs_.size() < cornersUsed_) emittedAs_.resize(cornersUsed_);
        std::fill_n(emittedAs_.begin() + static_cast<ptrdiff_t>(entries_.back().firstCorner), vertices, -1);
    } else {
        // 10000 vertices make the runs [0, 4096), [4096, 8192) and [8192, 10000). The entry goes
        // in by its number, since `entries_` may move as it grows.
        for (uint32_t run = 0; run < runsOf(vertices, verticesPerRun); ++run) {
            projections_.push_back(
                {entries_.size() - 1, run * verticesPerRun, std::min((run + 1) * verticesPerRun, vertices)});
        }
    }
    return entries_.size() - 1;
}

void TriangleCuller::project(const Entry& entry, uint32_t firstVertex, uint32_t endVertex) {
    // Puts the centres of pixels at whole numbers: in a view 800 wide, x / w of -1, 0 and 1 land
    // on -0.5, 399.5 and 799.5. Depth stays as the division by w leaves it.
    const Vec3 scale(Vec2(view_.size) / 2.0f, 1), offset(Vec2(scale) - 0.5f, 0);
    Corner* corner = corners_.data() + entry.firstCorner + firstVertex;
    for (uint32_t index = firstVertex; index < endVertex; ++index) {
        const Vec4 projected = entry.project(index);
        *corner++ = {Vec3(projected) * (1 / projected.w) * scale + offset, planesBeyond(projected)};
    }
}

// Used without workers, when `add` has already projected the corners. Hidden triangles stay in
// here, since a section selected later may still cover them; `emit` tests them once the cover is
// whole.
TriangleCuller::Selection TriangleCuller::select(size_t number, const Mesh::Section& section, Surface surface) {
    const Entry& entry = entries_[number];
    const Corner* corners = corners_.data() + entry.firstCorner;
    const size_t first = selected_.size();
    const uint32_t* meshIndices = entry.mesh->indices.data();
    const uint32_t* triangle = meshIndices + section.firstIndex;
    for (const uint32_t* end = triangle + section.indexCount; triangle != end; triangle += 3) {
        const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
        // Some one plane has all three corners beyond it. Corners beyond different planes may
        // still have the view between them.
        if (a.outside & b.outside & c.outside) continue;
        if (!faces(entry, triangle, surface, a, b, c)) continue;
        // A triangle that reaches before the near plane has no usable place on the screen, so it
        // is kept untested and covers nothing.
        if (view_.drop != Drop::Averted && !((a.outside | b.outside | c.outside) & beforeNearPlane)) {
            const ScreenTriangle onScreen(a.onScreen, b.onScreen, c.onScreen, view_.size);
            if (!onScreen.mayTouchPixel()) continue;
            if (view_.drop == Drop::Hidden && surface.covers && mayCover(a, b, c)) cover_.add(onScreen);
        }
        selected_.push_back(static_cast<uint32_t>(triangle - meshIndices));
    }
    return {number, first, selected_.size()};
}

size_t TriangleCuller::plan(size_t number, const Mesh::Section& section, Surface surface) {
    // Each section gets room for all of its triangles, as how many stay is not known yet. After a
    // section of 1500 triangles at 0, the next starts at 1500, whatever is dropped from the first.
    const size_t first = planned_.empty() ? 0 : planned_.back().first + planned_.back().section->indexCount / 3;
    const uint32_t triangles = section.indexCount / 3;
    planned_.push_back({number, &section, surface, first, first, 0, picks_.size(), picks_.size()});
    for (uint32_t run = 0; run < runsOf(triangles, trianglesPerRun); ++run) {
        picks_.push_back(
            {planned_.size() - 1, run * trianglesPerRun, std::min((run + 1) * trianglesPerRun, triangles), 0, 0, 0, 0});
    }
    planned_.back().endPick = picks_.size();
    return planned_.size() - 1;
}

void TriangleCuller::sift() {
    const size_t triangles = planned_.empty() ? 0 : planned_.back().first + planned_.back().section->indexCount / 3;
    selected_.resize(triangles);
    if (view_.drop == Drop::Hidden) {
        covering_.resize(triangles);
        extents_.resize(triangles);
    }
    // Stamps are never 0, with which the threads' vertices start.
    firstStamp_ += static_cast<uint32_t>(2 * lastPlanned_);
    // Remembered so that the next call steps past both stamps of each section. Three sections from
    // stamp 1 take 1 to 3 here and 4 to 6 in `emitInto`, and the next call starts at 7.
    lastPlanned_ = planned_.size();
    // Before the stamps would run over, they start again at 1. The old ones must be wiped then, or
    // a vertex could bear a new section's stamp without having been met.
    if (firstStamp_ > std::numeric_limits<uint32_t>::max() - 2 * planned_.size()) {
        firstStamp_ = 1;
        for (std::vector<uint32_t>& seen : seenFor_) std::ranges::fill(seen, 0);
    }

    workers_->forEach(projections_.size(), [&](size_t i, int) {
        const Projection& run = projections_[i];
        project(entries_[run.entry], run.firstVertex, run.endVertex);
    });
    if (view_.drop == Drop::Hidden && cover_.lifted()) {
        workers_->forEach(picks_.size(), [&](size_t i, int) { pick<true>(picks_[i]); });
    } else {
        workers_->forEach(picks_.size(), [&](size_t i, int) { pick<false>(picks_[i]); });
    }
    if (view_.drop == Drop::Hidden) {
        const int rows = cover_.rows();
        // A band ends where the next begins, so no two threads write the same rows and none is
        // left out. With 16 bands, 100 rows would split into [0, 6), [6, 12) and so on up to [93,
        // 100).
        workers_->forEach(coverBands, [&](size_t band, int) {
            cover(static_cast<int>(band) * rows / coverBands, static_cast<int>(band + 1) * rows / coverBands);
        });
        // Waits for all the bands, as a triangle may be hidden by one from any run.
        workers_->forEach(picks_.size(), [&](size_t i, int) { dropHidden(picks_[i]); });
    }
    // `number` keeps its stamps by thread, and there is room for `Workers::fewThreads` of them.
    const Workers::Few few(*workers_);
    workers_->forEach(planned_.size(), [&](size_t i, int thread) { number(planned_[i], thread); });
}

// Does for one run what `select` does for a section, but writes from the run's own first place on,
// and leaves the cover for later: the triangles that cover are just noted, for the bands to share.
template <bool lifted>
void TriangleCuller::pick(Pick& run) {
    const Planned& section = planned_[run.planned];
    const Entry& entry = entries_[section.number];
    const Corner* corners = corners_.data() + entry.firstCorner;
    const bool covers = view_.drop == Drop::Hidden && section.surface.covers;
    // The run's first place in `selected_`, `covering_` and `extents_`.
    const size_t first = section.first + run.start;
    uint32_t* selected = selected_.data() + first;
    uint16_t* covering = covering_.data() + first;
    const bool hides = view_.drop == Drop::Hidden;
    const uint32_t* meshIndices = entry.mesh->indices.data();
    const uint32_t* triangle = meshIndices + section.section->firstIndex + 3 * run.start;
    // A run in which nothing covers keeps this inverted range, with no rows in it.
    float lowest = std::numeric_limits<float>::infinity(), highest = -lowest;
    for (const uint32_t* end = triangle + 3 * (run.stop - run.start); triangle != end; triangle += 3) {
        const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
        if (a.outside & b.outside & c.outside) continue;
        if (!faces(entry, triangle, section.surface, a, b, c)) continue;
        if (view_.drop != Drop::Averted && !((a.outside | b.outside | c.outside) & beforeNearPlane)) {
            const ScreenTriangle onScreen(a.onScreen, b.onScreen, c.onScreen, view_.size);
            if (!onScreen.mayTouchPixel()) continue;
            // A lifted cover leaves out what the far plane cuts.
            if (covers && PixelCover::mayCover(onScreen) &&
                (!lifted || !((a.outside | b.outside | c.outside) & beyondFarPlane))) {
                *covering++ = static_cast<uint16_t>(selected - selected_.data() - first);
                lowest = std::min(lowest, std::min(a.onScreen.y, std::min(b.onScreen.y, c.onScreen.y)));
                highest = std::max(highest, std::max(a.onScreen.y, std::max(b.onScreen.y, c.onScreen.y)));
            }
            if (hides) extents_[static_cast<size_t>(selected - selected_.data())] = cover_.extentOf<lifted>(onScreen);
        } else if (hides) {
            // The place must be filled even so, as it may still hold what an earlier frame left
            // there.
            extents_[static_cast<size_t>(selected - selected_.data())] = PixelCover::unhidden();
        }
        *selected++ = static_cast<uint32_t>(triangle - meshIndices);
    }
    run.end = static_cast<size_t>(selected - selected_.data());
    run.coveringEnd = static_cast<size_t>(covering - covering_.data());
    run.lowest = lowest;
    run.highest = highest;
}

void TriangleCuller::cover(int firstRow, int endRow) {
    for (const Pick& run : picks_) {
        // Spares the band a look at the triangles of a run that lies wholly above or below it.
        if (!PixelCover::mayReach(run.lowest, run.highest, firstRow, endRow)) continue;
        const Planned& section = planned_[run.planned];
        const Entry& entry = entries_[section.number];
        const Corner* corners = corners_.data() + entry.firstCorner;
        const uint32_t* meshIndices = entry.mesh->indices.data();
        const size_t first = section.first + run.start;
        for (uint16_t place : std::span(covering_).subspan(first, run.coveringEnd - first)) {
            // The rows of cells that the triangle reaches, as `PixelCover::add` finds them: a band that lies beyond
            // them would leave the cover as it is.
            const PixelCover::Extent& extent = extents_[first + place];
            if (extent.lastRow < firstRow || extent.firstRow >= endRow) continue;
            const uint32_t* triangle = meshIndices + selected_[first + place];
            const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
            cover_.add({a.onScreen, b.onScreen, c.onScreen, view_.size}, firstRow, endRow);
        }
    }
}

// Closes the gaps in place: `kept` never gets ahead of `i`, so nothing is overwritten unread.
// `extents_` is not moved along and no longer matches `selected_` afterwards.
void TriangleCuller::dropHidden(Pick& run) {
    const size_t first = planned_[run.planned].first + run.start;
    uint32_t* kept = selected_.data() + first;
    for (size_t i = first; i < run.end; ++i) {
        if (!cover_.hides(extents_[i])) *kept++ = selected_[i];
    }
    run.end = static_cast<size_t>(kept - selected_.data());
}

void TriangleCuller::number(Planned& section, int thread) {
    // The runs' triangles are brought together, in their order.
    uint32_t* kept = selected_.data() + section.first;
    // If the first run kept 1000 of its 1024 triangles and the second 300, those at [1024, 1324)
    // move down to [1000, 1300).
    for (const Pick& run : std::span(picks_).subspan(section.firstPick, section.endPick - section.firstPick)) {
        for (size_t i = section.first + run.start; i < run.end; ++i) *kept++ = selected_[i];
    }
    section.end = static_cast<size_t>(kept - selected_.data());

    const uint32_t stamp = firstStamp_ + static_cast<uint32_t>(&section - planned_.data());
    uint32_t* seenFor = seenFor_[thread].data();
    const uint32_t* meshIndices = entries_[section.number].mesh->indices.data();
    uint32_t count = 0;
    for (const uint32_t* triangle = selected_.data() + section.first; triangle != kept; ++triangle) {
        for (uint32_t index : std::span(meshIndices + *triangle, 3)) {
            // Counts a vertex once however many triangles share it: the indices 0 1 2 and 2 1 3
            // count 4. `emitInto` walks the same triangles, so it writes just this many vertices.
            count += seenFor[index] != stamp;
            seenFor[index] = stamp;
        }
    }
    section.vertices = count;
}

bool TriangleCuller::faces(const Entry& entry, const uint32_t* triangle, Surface surface, const Corner& a,
                           const Corner& b, const Corner& c) {
    if (surface.twoSided) return true;
    // Clockwise faces the eye. A mirrored object turns -8 into 8, which its handedness of -1 turns
    // back. A triangle seen edge on gives 0 and is left out.
    const float turn = (a.outside | b.outside | c.outside) & beforeNearPlane
                           ? winding(entry.project(triangle[0]), entry.project(triangle[1]), entry.project(triangle[2]))
                           : winding(a.onScreen, b.onScreen, c.onScreen);
    // So written, a corner that is not a number leaves the triangle in, as it comes before the near plane.
    return !(turn * entry.handedness >= 0);
}

// Without a lift, reaching past the far plane is no bar; with one, a single corner beyond it is
// enough to refuse the triangle.
bool TriangleCuller::mayCover(const Corner& a, const Corner& b, const Corner& c) const {
    const bool lifted = view_.lift.perSlope > 0 || view_.lift.most > 0;
    return !lifted || !((a.outside | b.outside | c.outside) & beyondFarPlane);
}

// Gives its final answer only after all sections have been selected, as each may add to the cover.
bool TriangleCuller::isHidden(const Corner* corners, const uint32_t* triangle) const {
    const Corner &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
    if ((a.outside | b.outside | c.outside) & beforeNearPlane) return false;
    return cover_.hides({a.onScreen, b.onScreen, c.onScreen, view_.size});
}

}  // namespace hx
