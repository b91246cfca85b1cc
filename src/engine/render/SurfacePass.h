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
    /// `culler` may serve other passes between frames.
    SurfacePass(TextureCache& textures, TriangleCuller& culler);

    /// Culls the triangles and hands the stream to the device.
    void prepare(const RenderFrame& frame, const TriangleCuller::View& view) {
        open();
        cull(frame, view, true);
        write();
    }
    /// In software, lets the next `cull` write its triangles straight into the stream where it has room, which spares
    /// this thread the copy. On the thread that owns the context, before `cull`; `write` ends it.
    void open();
    /// What `prepare` does before it hands the stream to the device. When `uploads` is false it calls no GL, so that
    /// it may run on another thread while this one does work that changes neither the scene nor this pass and uses
    /// neither the culler nor the workers; it then returns false, and leaves nothing to write, where a picture that it
    /// needs is not on the device yet.
    bool cull(const RenderFrame& frame, const TriangleCuller::View& view, bool uploads);
    /// Hands what `cull` left to the device.
    void write();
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
    /// What a piece gives each of its vertices.
    struct Look {
        Pixel color, emission, surface;
        glm::mat3 turn, turnNormal;
        Vec3 origin;

        StreamVertex operator()(const Vertex& vertex, const Vec4&) const {
            return {origin + turn * vertex.position, turnNormal * vertex.normal, vertex.uv, color, emission, surface};
        }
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
        /// As the culler has it planned, when it works on several threads, and where it is written.
        size_t planned, firstVertex, firstIndex;
        Look look;
    };
    struct Batch {
        State state;
        size_t firstIndex, indexCount;
    };

    void collect(const MeshRenderer& renderer, const RenderFrame& frame);
    /// How far a section has dissolved: by its own material, or further where the first material says so.
    static float cutoffOf(const MeshRenderer& renderer, const Mesh::Section& section);
    State stateOf(const Material& material, const Finish& finish, bool relays, float cutoff);
    static TriangleCuller::Surface surfaceOf(const Piece& piece);
    Look lookOf(const Piece& piece) const;
    void select(std::vector<Piece>& pieces);
    void write(std::vector<Piece>& pieces, std::vector<Batch>& batches);
    void write(const Piece& piece);
    /// Culls and writes on the workers.
    void sift(Workers& workers);
    /// Gives each piece its place in the stream, and returns the end of the stream so far.
    TriangleCuller::Counts place(std::vector<Piece>& pieces, std::vector<Batch>& batches, TriangleCuller::Counts start);
    void draw(const RenderFrame& frame, const std::vector<Batch>& batches);

    TextureCache& textures_;
    TriangleCuller& culler_;
    gl::Variants shaders_;
    gl::Stream stream_;
    gl::Pacer pacer_;
    std::vector<Piece> solidPieces_, blendedPieces_;
    std::vector<Batch> solidBatches_, blendedBatches_;
    std::vector<StreamVertex> vertices_;
    std::vector<uint32_t> indices_;
    /// How much of `vertices_` and `indices_` the last culling filled: with workers they are written over, not cleared.
    TriangleCuller::Counts used_;
    /// What `open` found room for in the stream, and whether the last culling wrote there in place of the vectors.
    gl::Stream::Room room_;
    bool opened_ = false, inRoom_ = false;
    /// Whether `stateOf` may bring a picture up to the device, and whether it found one missing.
    bool uploads_ = true, missing_ = false;
    /// Whether every mesh relays the frame's values (see `relayedFromPixels`), as judged for the scene loaded so often.
    bool relaysEverywhere_ = false;
    int judgedLoad_ = -1;
};

}  // namespace hx
