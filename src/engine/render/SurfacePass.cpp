#include "engine/render/SurfacePass.h"

#include "engine/core/Time.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// As in shaders/surface.glsl.
constexpr float brightestEmission = 4;
constexpr float pulseRadiansPerSecond = 3;
/// Solids are drawn from near to far in slices, within which those that share a state are drawn at once.
constexpr float slicesPerDoubling = 6;
/// Moves a large thing behind the small ones that stand on or in it.
constexpr float sizePenalty = 0.12f;
/// The order of what the eye stands within, such as the room's tent: it mostly lies behind all else, wherever its
/// centre is, and drawn last most of it is left out by the depth test before it is shaded.
constexpr float surroundingOrder = std::numeric_limits<float>::max();
constexpr size_t indicesPerRun = 3 * 4000;
/// The first run of a frame: until it is flushed the other threads have nothing to do, and they wait for it while it is
/// set up, after the shadow maps.
constexpr size_t firstRunIndices = 3 * 1000;
/// A software renderer pays for each of the frame's values handed through the vertices once per triangle, on this
/// thread, and for each loaded in the pixels once per pixel, on the others: relaying them costs less unless the
/// triangles are tiny. Triangles are judged as a box's overview shows them on a phone, at about 330 pixels to the unit,
/// and not from the eye or by the window, so that the shaders that a scene needs stay the same while the camera moves,
/// and it never waits for one to be compiled. A mesh whose triangles cover this many pixels each, about, relays.
constexpr float relayedFromPixels = 150;
constexpr float overviewPixelsPerUnit = 330;
/// So does every mesh of a scene in which less than this share of the triangles lie in meshes of tiny ones, under
/// `tinyPixels` each: the few then cost this thread little, and one kind of lit program takes a megabyte or two less
/// than two kinds. Judged once, as the scene arrives, from all its meshes, shown or not.
constexpr float tinyPixels = 5;
constexpr float mostTinyShare = 1.0f / 3;

float pixelsPerTriangle(const Bounds& bounds, const Mesh& mesh) {
    const float across = length(bounds.size()) * overviewPixelsPerUnit;
    return across * across / static_cast<float>(std::max<size_t>(mesh.indices.size() / 3, 1));
}

bool fewTinyTriangles() {
    size_t tiny = 0, all = 0;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->mesh) continue;
        const size_t triangles = renderer->mesh->indices.size() / 3;
        all += triangles;
        if (pixelsPerTriangle(renderer->worldBounds(), *renderer->mesh) < tinyPixels) tiny += triangles;
    }
    return static_cast<float>(tiny) < mostTinyShare * static_cast<float>(all);
}

float opacityOf(const Material& material) {
    if (material.blend == Blend::Opaque) return 1;
    const float pulse = (1 + std::sin(Time::now() * pulseRadiansPerSecond)) / 2;
    return material.color.a * lerp(material.minOpacity, material.maxOpacity, pulse);
}

/// Turns normals as `world` turns surfaces, though not to unit length.
glm::mat3 normalMatrix(const glm::mat3& world) {
    const glm::mat3 cofactors(cross(world[1], world[2]), cross(world[2], world[0]), cross(world[0], world[1]));
    return cofactors * sign(dot(world[0], cofactors[0]));
}

/// A software renderer starts on the pixels only when it is flushed, and holds what it has set up for each triangle
/// until they are done. Flushing after every run lets its other threads work while this one sets up the next; each
/// flush costs this thread the state that it sets up anew, and often a wait.
void drawInRuns(size_t firstIndex, size_t endIndex, gl::Pacer& pacer) {
    if (!Platform::graphics.software) return gl::drawTriangles(firstIndex, endIndex - firstIndex);
    while (firstIndex < endIndex) {
        const size_t runEnd =
            gl::runEnd(0, firstIndex, gl::overlapsDevice ? firstRunIndices : indicesPerRun, indicesPerRun);
        const size_t count = std::min(endIndex, runEnd) - firstIndex;
        gl::drawTriangles(firstIndex, count);
        firstIndex += count;
        if (firstIndex == runEnd) pacer.flush();
    }
}

}  // namespace

SurfacePass::SurfacePass(TextureCache& textures, TriangleCuller& culler)
    : textures_(textures),
      culler_(culler),
      shaders_("surface", {"PICTURE", "RELIEF", "DISSOLVE", "BLENDED", "LAMPS", "SHADOW_TAPS", "RELAY"}),
      stream_(sizeof(StreamVertex), {{3, GL_FLOAT, offsetof(StreamVertex, position)},
                                     {3, GL_FLOAT, offsetof(StreamVertex, normal)},
                                     {2, GL_FLOAT, offsetof(StreamVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, color)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, emission)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, surface)}}) {}

void SurfacePass::open() {
    if (!Platform::graphics.software || !gl::writesInPlace || std::exchange(opened_, true)) return;
    room_ = stream_.open();
}

void SurfacePass::write() {
    opened_ = false;
    stream_.close();
    room_ = {};
    if (std::exchange(inRoom_, false)) return;
    stream_.write(std::span<const StreamVertex>(vertices_.data(), used_.vertices),
                  std::span<const uint32_t>(indices_.data(), used_.indices));
    // In software they held only what the stream had no room for yet, as in the first frame of a scene.
    if (Platform::graphics.software && gl::writesInPlace) {
        releasePages(std::as_writable_bytes(std::span(vertices_.data(), vertices_.capacity())));
        releasePages(std::as_writable_bytes(std::span(indices_.data(), indices_.capacity())));
    }
}

bool SurfacePass::cull(const RenderFrame& frame, const TriangleCuller::View& view, bool uploads) {
    uploads_ = uploads;
    missing_ = false;
    inRoom_ = false;
    Workers* workers = Platform::graphics.software ? &Workers::shared() : nullptr;
    culler_.begin(view, workers);
    // The workers write into what is left from the last frame, which need not be cleared first.
    if (!workers) {
        vertices_.clear();
        indices_.clear();
    }
    if (const int load = Scenes::loadCount(); load != judgedLoad_) {
        judgedLoad_ = load;
        relaysEverywhere_ = fewTinyTriangles();
    }
    // Room for all that could come into view, which costs a few megabytes in the largest scenes.
    const MeshTotals totals = roomForMeshes();
    culler_.reserve(totals);
    // What the vectors hold is not wanted again: copied into larger room, it would make resident again the pages that
    // they gave back.
    if (vertices_.capacity() < totals.vertices) vertices_.clear();
    if (indices_.capacity() < totals.triangles * 3) indices_.clear();
    vertices_.reserve(totals.vertices);
    indices_.reserve(totals.triangles * 3);
    solidPieces_.reserve(totals.sections);
    blendedPieces_.reserve(totals.sections);
    solidBatches_.reserve(totals.sections);
    blendedBatches_.reserve(totals.sections);
    for (const MeshRenderer* renderer : MeshRenderer::all()) collect(*renderer, frame);
    if (missing_) {
        solidPieces_.clear();
        blendedPieces_.clear();
        return false;
    }

    // Ties keep the order of collection. A stable sort would do the same, but asks for a buffer on every frame.
    std::ranges::sort(solidPieces_, {},
                      [](const Piece& piece) { return std::tie(piece.order, piece.state, piece.collected); });
    std::ranges::sort(blendedPieces_, {}, [](const Piece& piece) { return std::tie(piece.order, piece.collected); });
    if (workers) {
        sift(*workers);
        return true;
    }
    select(solidPieces_);
    select(blendedPieces_);
    write(solidPieces_, solidBatches_);
    write(blendedPieces_, blendedBatches_);
    used_ = {vertices_.size(), indices_.size()};
    return true;
}

void SurfacePass::collect(const MeshRenderer& renderer, const RenderFrame& frame) {
    if (!renderer.mesh || renderer.material.cutoff >= 1 || opacityOf(renderer.material) <= 0) return;
    const Mesh& mesh = *renderer.mesh;
    const Mat4& world = renderer.object().worldMatrix();
    if (!mayBeSeen(mesh.bounds, frame.uniforms.viewProjection * world)) return;

    const Bounds bounds = renderer.worldBounds();
    const float away = distance(bounds.center(), frame.eye);
    const float slice = bounds.contains(frame.eye)
                            ? surroundingOrder
                            : std::floor(std::log2(away + sizePenalty * length(bounds.size())) * slicesPerDoubling);
    if (!std::isfinite(slice)) return;
    const bool relays =
        Platform::graphics.software && (relaysEverywhere_ || pixelsPerTriangle(bounds, mesh) >= relayedFromPixels);
    const size_t number = culler_.add(mesh, world);
    for (const Mesh::Section& section : mesh.sections) {
        const float cutoff = cutoffOf(renderer, section);
        if (cutoff >= 1) continue;
        const State state = stateOf(renderer.material, section.finish, relays, cutoff);
        if (state.blend == Blend::Opaque) {
            solidPieces_.push_back({&renderer, &section, number, state, slice, solidPieces_.size()});
        } else {
            blendedPieces_.push_back({&renderer, &section, number, state, -away, blendedPieces_.size()});
        }
    }
}

float SurfacePass::cutoffOf(const MeshRenderer& renderer, const Mesh::Section& section) {
    return std::max(renderer.material.cutoff, renderer.materialOf(section).cutoff);
}

SurfacePass::State SurfacePass::stateOf(const Material& material, const Finish& finish, bool relays, float cutoff) {
    State state{.blend = material.blend, .dissolves = cutoff > 0, .lit = material.lit, .relays = relays};
    if (state.blend == Blend::Opaque && finish.color.a < 1) state.blend = Blend::Alpha;
    if (finish.texture.empty()) return state;
    const bool relief = showsRelief(material, finish);
    if (uploads_) {
        state.picture = textures_.picture(finish.texture);
        if (relief) state.relief = textures_.relief(finish.texture);
    } else {
        state.picture = textures_.made(finish.texture, false);
        if (relief) state.relief = textures_.made(finish.texture, true);
        missing_ = missing_ || state.picture == 0 || (relief && state.relief == 0);
    }
    return state;
}

TriangleCuller::Surface SurfacePass::surfaceOf(const Piece& piece) {
    // Light that is merely added has no inside to hide.
    return {.twoSided = piece.state.blend == Blend::Additive,
            .covers = piece.state.blend == Blend::Opaque && !piece.state.dissolves};
}

SurfacePass::Look SurfacePass::lookOf(const Piece& piece) const {
    // The object's first material rules how all of it is drawn; the section's own lays its colours over the finish.
    const Material& object = piece.renderer->material;
    const Material& own = piece.renderer->materialOf(*piece.section);
    const Finish& finish = piece.section->finish;
    const glm::mat3 turn(piece.renderer->object().worldMatrix());
    Pixel emission = toBytes(own.emissionColor * (finish.glow / brightestEmission));
    // How much of what lies behind a blended surface it hides: none, where it adds its light. Drawn so, veils and
    // added light blend alike, and the driver compiles one program for both where two blendings would take two.
    emission.a = piece.state.blend == Blend::Additive ? 0 : 255;
    return {.color = toBytes(finish.color * Color(Vec3(own.color), opacityOf(object))),
            .emission = emission,
            .surface = toBytes(
                {own.metalOver(finish), own.glossOver(finish), finish.bump, cutoffOf(*piece.renderer, *piece.section)}),
            .turn = turn,
            .turnNormal = normalMatrix(turn),
            .origin = piece.renderer->object().position()};
}

void SurfacePass::select(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces) piece.triangles = culler_.select(piece.cullerNumber, *piece.section, surfaceOf(piece));
}

void SurfacePass::sift(Workers& workers) {
    for (std::vector<Piece>* pieces : {&solidPieces_, &blendedPieces_}) {
        for (Piece& piece : *pieces) piece.planned = culler_.plan(piece.cullerNumber, *piece.section, surfaceOf(piece));
    }
    culler_.sift();
    const TriangleCuller::Counts end = place(blendedPieces_, blendedBatches_, place(solidPieces_, solidBatches_, {}));
    // The stream keeps the room that the most triangles so far took; a frame that needs more goes by the vectors.
    inRoom_ = end.vertices * sizeof(StreamVertex) <= room_.vertexBytes && end.indices <= room_.indexCount;
    if (!inRoom_) {
        if (vertices_.size() < end.vertices) vertices_.resize(end.vertices);
        if (indices_.size() < end.indices) indices_.resize(end.indices);
    }
    StreamVertex* const vertices = inRoom_ ? reinterpret_cast<StreamVertex*>(room_.vertices) : vertices_.data();
    uint32_t* const indices = inRoom_ ? room_.indices : indices_.data();
    const size_t solids = solidPieces_.size();
    const Workers::Few few(workers);
    workers.forEach(solids + blendedPieces_.size(), [&](size_t i, int thread) {
        const Piece& piece = i < solids ? solidPieces_[i] : blendedPieces_[i - solids];
        culler_.emitInto(piece.planned, thread, vertices + piece.firstVertex, indices + piece.firstIndex,
                         static_cast<uint32_t>(piece.firstVertex), piece.look);
    });
    solidPieces_.clear();
    blendedPieces_.clear();
    used_ = end;
}

TriangleCuller::Counts SurfacePass::place(std::vector<Piece>& pieces, std::vector<Batch>& batches,
                                          TriangleCuller::Counts start) {
    batches.clear();
    for (Piece& piece : pieces) {
        const TriangleCuller::Counts counts = culler_.counts(piece.planned);
        piece.firstVertex = start.vertices;
        piece.firstIndex = start.indices;
        piece.look = lookOf(piece);
        start.vertices += counts.vertices;
        start.indices += counts.indices;
        if (counts.indices == 0) continue;
        if (batches.empty() || batches.back().state != piece.state) {
            batches.push_back({piece.state, piece.firstIndex, 0});
        }
        batches.back().indexCount += counts.indices;
    }
    return start;
}

void SurfacePass::write(std::vector<Piece>& pieces, std::vector<Batch>& batches) {
    batches.clear();
    for (const Piece& piece : pieces) {
        const size_t first = indices_.size();
        write(piece);
        if (indices_.size() == first) continue;
        if (batches.empty() || batches.back().state != piece.state) batches.push_back({piece.state, first, 0});
        batches.back().indexCount += indices_.size() - first;
    }
    pieces.clear();
}

void SurfacePass::write(const Piece& piece) {
    culler_.emit(piece.triangles, vertices_, indices_, lookOf(piece));
}

void SurfacePass::draw(const RenderFrame& frame, const std::vector<Batch>& batches) {
    stream_.bind();
    for (const auto& [state, firstIndex, indexCount] : batches) {
        const bool blended = state.blend != Blend::Opaque;
        // Where the frame has shadows, a surface without a picture reads a white texel: the fetch is lost in what its
        // pixels cost there, and a program of its own would cost a megabyte where memory peaks. At Low, the fetch took
        // about 3% of the processor time of the crowded cage, and such surfaces keep a program of their own.
        const bool reads = state.picture != 0 || frame.shadowTaps > 0;
        shaders_.use({reads, state.relief != 0, state.dissolves, blended, state.lit ? frame.lampCount : 0,
                      state.lit ? frame.shadowTaps : 0, state.relays});
        gl::setDepth(blended ? gl::Depth::Test : gl::Depth::TestAndWrite);
        // Added light comes as a veil that hides nothing (see `lookOf`).
        gl::setBlending(blended ? gl::Blending::Over : gl::Blending::Replace);
        gl::bind(gl::Unit::picture, state.picture ? state.picture : textures_.white());
        gl::bind(gl::Unit::relief, state.relief);
        drawInRuns(firstIndex, firstIndex + indexCount, pacer_);
    }
}

}  // namespace hx
