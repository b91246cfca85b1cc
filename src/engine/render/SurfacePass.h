#pragma once

#include "engine/render/Culling.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MeshRenderer.h"

namespace hx {

/// Draws the meshes. Each frame their visible triangles are written, in world space and with their finish, into one
/// stream, so the number of draws follows the number of pictures and not that of objects.
class SurfacePass {
public:
    explicit SurfacePass(TextureCache& textures);

    void prepare(const RenderFrame& frame, const TriangleCuller::View& view);
    void drawSolid(const RenderFrame& frame) { draw(frame, solidBatches_); }
    void drawBlended(const RenderFrame& frame) { draw(frame, blendedBatches_); }

private:
    struct StreamVertex {
        Vec3 position, normal;
        Vec2 uv;
        Pixel color, emission, surface;
    };
    /// What triangles must share to be drawn at once.
    struct State {
        Blend blend;
        bool dissolves, lit;
        GLuint picture, relief;
        /// Whether the frame's values reach the pixels through the vertices (see `relayed` in shaders/common.glsl).
        bool relays;
        auto operator<=>(const State&) const = default;
    };
    /// One section of one object.
    struct Piece {
        const MeshRenderer* renderer;
        const Mesh::Section* section;
        size_t cullerNumber;
        State state;
        /// Pieces are drawn by ascending order.
        float order;
        size_t collected;
        TriangleCuller::Selection triangles;
    };
    struct Batch {
        State state;
        size_t firstIndex, indexCount;
    };

    void collect(const MeshRenderer& renderer, const RenderFrame& frame);
    State stateOf(const Material& material, const Finish& finish, bool relays);
    void select(std::vector<Piece>& pieces);
    void write(std::vector<Piece>& pieces, std::vector<Batch>& batches);
    void write(const Piece& piece);
    void draw(const RenderFrame& frame, const std::vector<Batch>& batches);

    TextureCache& textures_;
    gl::Variants shaders_;
    gl::Stream stream_;
    gl::Pacer pacer_;
    TriangleCuller culler_;
    std::vector<Piece> solidPieces_, blendedPieces_;
    std::vector<Batch> solidBatches_, blendedBatches_;
    std::vector<StreamVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace hx
