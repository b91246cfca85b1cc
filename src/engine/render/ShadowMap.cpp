#include "engine/render/ShadowMap.h"

#include "engine/platform/Heap.h"
#include "engine/platform/Platform.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

/// Half the memory of floats. The lift of each lookup off its surface (`shadowLift`) spans many steps of 1/65535 of the
/// map's depth wherever a surface faces the light.
constexpr GLenum depthFormat = GL_DEPTH_COMPONENT16;
constexpr float slopeBias = 1.5f;
/// In steps of the depth format: as much as 8 steps of a float's depth near the far plane (8 * 2^-24), so that each
/// caster's depth stays where a float map put it.
constexpr float constantBias = 0.03f;
/// A caster that has not moved for this many updates joins the still layer. Most parts move for a moment and then
/// rest, and each that joins or leaves costs a whole drawing.
constexpr int settlingUpdates = 20;
/// The runs in which a map's triangles are handed to a software renderer (`gl::runEnd`).
constexpr size_t firstRunIndices = 3 * 2000, indicesPerRun = 3 * 8000;

bool castsShadow(const MeshRenderer& renderer) {
    const Material& material = renderer.material;
    return renderer.mesh && renderer.castsShadows && material.blend == Blend::Opaque && material.cutoff < 0.5f;
}

bool isStill(int stillFor) {
    return stillFor >= settlingUpdates;
}

}  // namespace

void ShadowMap::Scratch::open() {
    if (Platform::graphics.software && gl::writesInPlace && !room.vertices) room = stream.open();
}

void ShadowMap::Scratch::close() {
    if (!room.vertices) return;
    stream.close();
    room = {};
    written = true;
}

std::pair<Vec4*, uint32_t*> ShadowMap::Scratch::extend(TriangleCuller::Counts end) {
    const TriangleCuller::Counts before = std::exchange(used, end);
    if (room.vertices && end.vertices * sizeof(Vec4) <= room.vertexBytes && end.indices <= room.indexCount) {
        return {reinterpret_cast<Vec4*>(room.vertices), room.indices};
    }
    if (room.vertices) {
        // More than the stream has held so far, which happens in the first updates of a scene: what is there already
        // goes on in the vectors with the rest, which then fill the stream, and it grows.
        room = {};
        stream.close();
        vertices.resize(before.vertices);
        indices.resize(before.indices);
        stream.read(std::as_writable_bytes(std::span(vertices)), indices);
    }
    vertices.resize(end.vertices);
    indices.resize(end.indices);
    return {vertices.data(), indices.data()};
}

void ShadowMap::Scratch::bind() {
    if (std::exchange(written, true)) return stream.bind();
    stream.write(vertices, indices);
    // In software they held only what the stream had no room for yet.
    if (Platform::graphics.software && gl::writesInPlace) {
        releasePages(std::as_writable_bytes(std::span(vertices.data(), vertices.capacity())));
        releasePages(std::as_writable_bytes(std::span(indices.data(), indices.capacity())));
    }
}

void ShadowMap::cull(const Mat4& viewProjection, int size) {
    const bool moved = size != size_ || viewProjection != viewProjection_;
    if (size != size_) {
        size_ = size;
        resized_ = true;
    }
    viewProjection_ = viewProjection;
    if (moved) stillValid_ = false;
    findCasters(viewProjection);
    // Room for another map's casters and this one's.
    scratch_.vertices.reserve(2 * totals_.vertices);
    scratch_.indices.reserve(2 * totals_.triangles * 3);

    stillRedraw_ = {};
    wholeRedraw_ = {};
    const auto still = [](const Caster& caster) { return isStill(caster.stillFor); };
    if (takeStock(inStill_, still) || !stillValid_) {
        cull(stillRedraw_, still, false);
        stillValid_ = true;
    }
    const auto moving = [](const Caster& caster) { return !isStill(caster.stillFor); };
    const bool movingChanged = takeStock(inWhole_, moving);
    showsWhole_ = !inWhole_.empty();
    // Drawn after the still casters, over a copy of their layer or into the same map, so that what they hide is
    // hidden from what moves too. Otherwise the still layer was drawn in an earlier update, and only what moves hides.
    if (showsWhole_ && (movingChanged || stillRedraw_.due)) cull(wholeRedraw_, moving, stillRedraw_.due);
    // A light that has moved, as the fill light does while the camera turns, most likely moves again before its still
    // layer could serve. In software its still casters then go straight into the whole map, and the layer is drawn
    // once the light stays: copying it would make the device finish drawing it first, while this thread waits, and
    // then the device's threads wait for this one. A map's first drawing copies, so that what the device compiles for
    // that is compiled with the scene's first frame, and not in the middle of play, where a frame allocates nothing.
    stillSkipped_ = Platform::graphics.software && gl::overlapsDevice && moved && !resized_ && showsWhole_;
    if (stillSkipped_) stillValid_ = false;
}

void ShadowMap::drawStill() {
    if (resized_) resize();
    if (stillRedraw_.due && !stillSkipped_) draw(still_, stillRedraw_, true);
}

void ShadowMap::copyStill() {
    if (!showsWhole_ || !wholeRedraw_.due || stillSkipped_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole_.framebuffer);
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

GLuint ShadowMap::drawMoving() {
    if (!showsWhole_) return still_.depth;
    if (stillSkipped_) draw(whole_, stillRedraw_, true);
    if (wholeRedraw_.due) draw(whole_, wholeRedraw_, false);
    return whole_.depth;
}

void ShadowMap::findCasters(const Mat4& viewProjection) {
    found_.clear();
    totals_ = roomForMeshes();
    for (std::vector<Caster>* casters : {&casters_, &found_, &inStill_, &inWhole_}) casters->reserve(totals_.meshes);
    size_t next = 0;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        const Mat4& world = renderer->object().worldMatrix();
        if (!castsShadow(*renderer) || !mayBeSeen(renderer->mesh->bounds, viewProjection * world)) continue;
        Caster caster{renderer, renderer->mesh.get(), world};
        // Renderers keep their order, so the last frame's caster is found by looking on from the one before.
        for (size_t i = next; i < casters_.size(); ++i) {
            if (casters_[i].renderer != renderer) continue;
            if (casters_[i] == caster) caster.stillFor = std::min(casters_[i].stillFor + 1, settlingUpdates);
            next = i + 1;
            break;
        }
        found_.push_back(caster);
    }
    casters_.swap(found_);
}

template <class Wanted>
bool ShadowMap::takeStock(std::vector<Caster>& drawn, Wanted wanted) {
    auto old = drawn.begin();
    bool changed = false;
    for (const Caster& caster : casters_) {
        if (!wanted(caster)) continue;
        changed = changed || old == drawn.end() || !(*old == caster);
        if (old != drawn.end()) ++old;
    }
    changed = changed || old != drawn.end();
    if (!changed) return false;
    drawn.clear();
    for (const Caster& caster : casters_) {
        if (wanted(caster)) drawn.push_back(caster);
    }
    return true;
}

void ShadowMap::resize() {
    resized_ = false;
    for (Layer* layer : {&still_, &whole_}) {
        layer->depth = gl::makeTexture(depthFormat, {size_, size_});
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        gl::bind(gl::Unit::picture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer->depth, 0);
    }
}

template <class Wanted>
void ShadowMap::cull(Redraw& layer, Wanted wanted, bool over) {
    layer = {.due = true, .firstIndex = scratch_.used.indices};
    if (Platform::graphics.software) {
        sift(Workers::shared(), wanted, over);
    } else {
        cullEach(TriangleCuller::Drop::Averted, wanted);
    }
    layer.endIndex = scratch_.used.indices;
}

template <class Wanted>
void ShadowMap::cullEach(TriangleCuller::Drop drop, Wanted wanted) {
    for (const Caster& caster : casters_) {
        if (!wanted(caster)) continue;
        // Begun anew for each, as a real device is given all that faces the light, and so nothing of it need be kept.
        culler_.begin({viewProjection_, {size_, size_}, drop});
        culler_.reserve(
            {.meshes = 1, .vertices = caster.mesh->vertices.size(), .triangles = caster.mesh->indices.size() / 3});
        const size_t number = culler_.add(*caster.mesh, caster.world);
        for (const Mesh::Section& section : caster.mesh->sections) {
            if (section.finish.color.a < 1) continue;
            culler_.emit(culler_.select(number, section, {}), scratch_.vertices, scratch_.indices,
                         [](const Vertex&, const Vec4& projected) { return projected; });
            scratch_.used = {scratch_.vertices.size(), scratch_.indices.size()};
        }
    }
}

template <class Wanted>
void ShadowMap::sift(Workers& workers, Wanted wanted, bool over) {
    // The map keeps the nearest depth at each texel, so a triangle that lies wholly behind others, as the device
    // writes them, leaves it as it was: what is written is the triangle's own depth lifted by the offset, which grows
    // with its slope, and rounding it to the map's steps keeps the order of depths. The corners of one caster are never
    // shared with another's, so all are culled as one.
    // The lift in the culler's depth, which spans twice the map's, with the constant step taken as twice the
    // format's, as a driver may.
    const PixelCover::Lift lift{.perSlope = slopeBias, .most = 2 * constantBias * 2.0f / 65535};
    culler_.begin({viewProjection_,
                   {size_, size_},
                   dropsHidden ? TriangleCuller::Drop::Hidden : TriangleCuller::Drop::Unsampled,
                   lift,
                   over},
                  &workers);
    culler_.reserve(totals_);
    planned_.clear();
    planned_.reserve(totals_.sections);
    for (const Caster& caster : casters_) {
        if (!wanted(caster)) continue;
        const size_t number = culler_.add(*caster.mesh, caster.world);
        for (const Mesh::Section& section : caster.mesh->sections) {
            if (section.finish.color.a >= 1) planned_.push_back({culler_.plan(number, section, {.covers = true}), {}});
        }
    }
    culler_.sift();
    // After what the scratch holds, which the indices count in.
    TriangleCuller::Counts end = scratch_.used;
    for (Placed& placed : planned_) {
        placed.start = end;
        const TriangleCuller::Counts counts = culler_.counts(placed.planned);
        end.vertices += counts.vertices;
        end.indices += counts.indices;
    }
    const auto [vertices, indices] = scratch_.extend(end);
    const Workers::Few few(workers);
    workers.forEach(planned_.size(), [&](size_t i, int thread) {
        const auto& [planned, start] = planned_[i];
        culler_.emitInto(planned, thread, vertices + start.vertices, indices + start.indices,
                         static_cast<uint32_t>(start.vertices),
                         [](const Vertex&, const Vec4& projected) { return projected; });
    });
}

void ShadowMap::draw(const Layer& layer, const Redraw& redraw, bool clear) {
    gl::Viewport{layer.framebuffer, {0, 0}, {size_, size_}}.bind();
    gl::setDepth(gl::Depth::TestAndWrite);
    // The map has no colour to blend, but the driver compiles the shader again for each blending left on.
    gl::setBlending(gl::Blending::Replace);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    if (redraw.firstIndex == redraw.endIndex) return;
    // The rim stays clear, and so everything beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size_ - 2, size_ - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(slopeBias, constantBias);
    shader_.use({});
    // What the maps culled is written once, for all of their layers.
    scratch_.bind();
    if (!Platform::graphics.software || !gl::overlapsDevice) {
        gl::drawTriangles(redraw.firstIndex, redraw.endIndex - redraw.firstIndex);
    } else {
        // In runs, so that the device's threads start on the map while this one sets up the rest.
        for (size_t first = redraw.firstIndex; first < redraw.endIndex;) {
            const size_t end =
                std::min(gl::runEnd(redraw.firstIndex, first, firstRunIndices, indicesPerRun), redraw.endIndex);
            gl::drawTriangles(first, end - first);
            if (end < redraw.endIndex) scratch_.pacer.flush();
            first = end;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hx
