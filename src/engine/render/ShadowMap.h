#pragma once

#include "engine/render/Culling.h"
#include "engine/render/Gl.h"

namespace hx {

class MeshRenderer;

/// What one light sees, as depth. Casters that have stood still for a while are kept in a layer of their own, drawn
/// again only when one of them moves or the light does; those that move are drawn over a copy of it.
class ShadowMap {
public:
    /// What maps need only while they are drawn, with room for every caster of the scene twice over, so that two maps
    /// may be culled before either is drawn. Maps share one.
    struct Scratch {
        /// Where the maps are culled when the stream is not open, as on a real device, and which then fill it.
        std::vector<Vec4> vertices;
        std::vector<uint32_t> indices;
        gl::Stream stream{sizeof(Vec4), {{4, GL_FLOAT, 0}}};
        /// Paces the maps' runs in software, each of which the device holds in memory of its own until it is drawn.
        gl::Pacer pacer;
        /// What the maps have culled since `clear`.
        TriangleCuller::Counts used;
        /// Between `open` and `close`, the stream's own storage, which the maps are culled into.
        gl::Stream::Room room;
        /// Whether `stream` holds what was culled.
        bool written = false;

        /// Makes room for the next maps' casters.
        void clear() {
            vertices.clear();
            indices.clear();
            used = {};
            written = false;
        }
        /// In software, lets the maps that are culled next write their triangles straight into the stream, which
        /// spares this thread the copy and the vectors their memory. The stream keeps the room that the most triangles
        /// so far took, and the device's storage is all in memory whether written or not, so it is not made larger
        /// for what might come. On the thread that owns the context, before the maps are culled.
        void open();
        /// Ends `open`, once the maps are culled; the stream then holds them.
        void close();
        /// Where the triangles that the maps culled, up to `end`, are written, after those culled already.
        std::pair<Vec4*, uint32_t*> extend(TriangleCuller::Counts end);
        /// Hands what the maps culled to the device, the first time it is drawn, and binds it.
        void bind();
    };

    /// `shader` may serve several maps. It is compiled when first drawn with, so that where nothing casts shadows it
    /// takes neither time nor memory.
    /// `culler` may serve other passes between updates.
    ShadowMap(gl::Variants& shader, TriangleCuller& culler, Scratch& scratch)
        : shader_(shader), culler_(culler), scratch_(scratch) {}

    /// Whether a map in software leaves out the triangles that others hide from its light, which leaves it the same
    /// to the step. Only a test turns it off, to compare.
    static inline bool dropsHidden = true;

    /// Works out what must be drawn again to bring the map up to date, and culls it into the scratch after what is
    /// there already; in software on the workers. Calls no GL but where the scratch is open and has less room than
    /// the maps need (`Scratch::extend`), and is done with the culler when it returns.
    void cull(const Mat4& viewProjection, int size);
    /// Draws what `cull` left, and returns the map's texture. The scratch must hold it still.
    GLuint draw() {
        drawStill();
        copyStill();
        return drawMoving();
    }
    /// `draw` in its three steps, which a renderer may take for each of its maps before the next: copying the still
    /// layer makes a software renderer finish all that it was given first.
    void drawStill();
    void copyStill();
    GLuint drawMoving();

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

    /// What is drawn into a layer: the triangles at [firstIndex, endIndex) of the scratch.
    struct Redraw {
        bool due = false;
        size_t firstIndex = 0, endIndex = 0;
    };

    void findCasters(const Mat4& viewProjection);
    void resize();
    /// Culls the casters for which `wanted` holds into the scratch, for `layer`; `over` when they are drawn over the
    /// casters culled last, in the same update.
    template <class Wanted>
    void cull(Redraw& layer, Wanted wanted, bool over);
    /// Culls the casters for which `wanted` holds, one after another.
    template <class Wanted>
    void cullEach(TriangleCuller::Drop drop, Wanted wanted);
    /// Draws a layer's triangles, after clearing it or over what it shows.
    void draw(const Layer& layer, const Redraw& redraw, bool clear);
    /// As `cull` with `Drop::Hidden`, on the workers.
    template <class Wanted>
    void sift(Workers& workers, Wanted wanted, bool over);
    /// Projects the casters for which `wanted` holds, and returns whether `drawn` differed from them.
    template <class Wanted>
    bool takeStock(std::vector<Caster>& drawn, Wanted wanted);

    gl::Variants& shader_;
    Layer still_, whole_;

    // What the layers show, or will once drawn.
    int size_ = 0;
    /// Whether the layers are of another size than `size_`.
    bool resized_ = false;
    Mat4 viewProjection_;
    bool stillValid_ = false;
    std::vector<Caster> inStill_, inWhole_;
    /// What `draw` has to do, and which layer it then returns.
    Redraw stillRedraw_, wholeRedraw_;
    bool showsWhole_ = false;
    /// Whether the still casters are drawn into the whole map alone, and the still layer is left to be drawn when the
    /// light stays.
    bool stillSkipped_ = false;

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
    Scratch& scratch_;
};

}  // namespace hx
