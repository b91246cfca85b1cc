#pragma once

#include "engine/render/Culling.h"
#include "engine/render/Gl.h"

namespace hx {

class MeshRenderer;

/// What one light sees, as depth. Casters that have stood still for a while are kept in a layer of their own, drawn
/// again only when one of them moves or the light does; those that move are drawn over a copy of it.
class ShadowMap {
public:
    /// What a map needs only while it is drawn, with room for every caster of the scene. Maps that are drawn one after
    /// another share one.
    struct Scratch {
        std::vector<Vec4> vertices;
        std::vector<uint32_t> indices;
    };

    /// `shader` may serve several maps. It is compiled when first drawn with, so that where nothing casts shadows it
    /// takes neither time nor memory.
    /// `culler` may serve other passes between updates.
    ShadowMap(gl::Variants& shader, TriangleCuller& culler, Scratch& scratch)
        : shader_(shader), culler_(culler), vertices_(scratch.vertices), indices_(scratch.indices) {}

    /// Brings the map up to date, and returns its texture.
    GLuint update(const Mat4& viewProjection, int size);

private:
    struct Caster {
        /// Tells the caster from one frame to the next, and is never followed.
        const MeshRenderer* renderer;
        Ref<const Mesh> mesh;
        Mat4 world;
        /// Updates since it last moved.
        int stillFor = 0;
        bool operator==(const Caster& other) const { return mesh.get() == other.mesh.get() && world == other.world; }
    };
    struct Layer {
        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    void findCasters(const Mat4& viewProjection);
    void resize(int size);
    /// Draws the casters for which `wanted` holds into `layer`, after clearing it or over what it shows.
    template <class Wanted>
    void draw(const Layer& layer, bool clear, Wanted wanted);
    /// Culls the casters for which `wanted` holds into `vertices_` and `indices_`, one after another.
    template <class Wanted>
    void cull(TriangleCuller::Drop drop, Wanted wanted);
    /// As `cull` with `Drop::Unsampled`, on the workers.
    template <class Wanted>
    void sift(Workers& workers, Wanted wanted);
    /// Projects the casters for which `wanted` holds, and returns whether `drawn` differed from them.
    template <class Wanted>
    bool takeStock(std::vector<Caster>& drawn, Wanted wanted);

    gl::Variants& shader_;
    gl::Stream stream_{sizeof(Vec4), {{4, GL_FLOAT, 0}}};
    Layer still_, whole_;

    // What the layers show.
    int size_ = 0;
    Mat4 viewProjection_;
    bool stillValid_ = false;
    std::vector<Caster> inStill_, inWhole_;

    /// In the order of `MeshRenderer::all`, as last seen.
    std::vector<Caster> casters_, found_;
    MeshTotals totals_;
    TriangleCuller& culler_;
    /// The sections that `sift` planned, and where each is written.
    struct Placed {
        size_t planned;
        TriangleCuller::Counts start;
    };
    std::vector<Placed> planned_;
    std::vector<Vec4>& vertices_;
    std::vector<uint32_t>& indices_;
};

}  // namespace hx
