#pragma once

#include "engine/render/AirPass.h"
#include "engine/render/FrameStamp.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/PresentPass.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SurfacePass.h"

namespace hx {

/// Draws the main camera's view and the interface. It only reads the scene, and needs a current context all its life.
class Renderer {
public:
    /// `output` is of the size of `Screen`, and has a depth buffer where the scene is drawn with one sample to a pixel,
    /// as it may then be drawn straight into it; its content is left undefined. The rest of its framebuffer becomes
    /// black.
    gl::Counters draw(const gl::Viewport& output);
    /// As `draw`, unless nothing that is drawn has changed since the last frame that this drew, whose picture then
    /// stands. Tells whether it drew. `force` draws anyway, as when the window's content was lost. Once the scene
    /// stands still but for its beams, particles and interface, only they are drawn again, over the scene as it was
    /// kept (below High), at Low too.
    bool drawIfChanged(const gl::Viewport& output, bool force);

    /// The samples to a pixel of the scene's picture at the present quality.
    static int sampleCount();

    /// In software, whether the surfaces are culled on a thread of their own while this one hands the shadow maps'
    /// triangles to the device. Either way the pictures are the same.
    static inline bool cullsBesideShadows = true;
    /// Whether the scene is left undrawn where an opaque picture of the interface covers it, when the scene is drawn
    /// straight to the screen. Either way the pictures are the same.
    static inline bool skipsHidden = true;

private:
    static std::vector<ui::Area> reserved(size_t room) {
        std::vector<ui::Area> areas;
        areas.reserve(room);
        return areas;
    }
    enum class Mode {
        Whole,
        /// As `Whole`, but as `WholeKeepingUnder` in the first frame of a scene, so that what keeping takes, a target
        /// at Low and the program that presents it, is made and compiled with all else that the scene needs.
        WholeKeepingOnArrival,
        /// And keeps the scene as it stands before its beams, for frames in which only they, the particles and the
        /// interface change.
        WholeKeepingUnder,
        /// The beams, what is blended and the particles over the scene that was kept, as far as it was.
        Overlay
    };

    void drawPrepared(const gl::Viewport& output, Mode mode);
    void drawView(const Camera& camera, const gl::Viewport& output, Mode mode);
    void useFrame(const RenderFrame& frame);
    /// Finds the pixels of the scene's target, as large as the screen, that the screen reads only where an opaque
    /// picture of the interface covers it, through the present pass.
    void findHiddenInScene(const PresentPass::Effects& effects, glm::ivec2 size);
    /// Finds the pixels that the present pass draws, from the squares of the screen that lie under opaque pictures:
    /// all but the largest rectangle of them, in a few pieces, where that leaves out enough to pay for the draws.
    void findShown(glm::ivec2 squares, glm::ivec2 size);
    /// Sets the depth of these pixels nearer than anything that the scene draws, so that the device drops the scene's
    /// pixels there before shading them, in one draw.
    void hide(const gl::Viewport& viewport, std::span<const ui::Area> pixels);
    /// Brings the shadow maps up to date and culls the surfaces.
    void prepareScene(const RenderFrame& frame, const TriangleCuller::View& view);
    /// Draws what the maps culled, and binds them.
    void drawShadows(const RenderFrame& frame);
    /// Keeps the scene before its beams in `under_` when `keepUnder` is given, the target drawn into. Nothing of the
    /// scene is drawn in the pixels of `hidden`, when given: the screen's, as the scene is drawn straight to it.
    void drawScene(const Camera& camera, const PostProcessProfile& profile, const gl::Viewport& viewport,
                   const gl::Target* keepUnder, const std::span<const ui::Area>* hidden = nullptr);
    /// What goes over the scene that a frame keeps: its beams, what is blended and the particles. None of them
    /// writes depth.
    void drawOverlay(const RenderFrame& frame);
    struct ShadowsBound {
        GLuint fill = 0, key = 0;
    };
    void bindShadows(const ShadowsBound& maps);

    TextureCache textures_;
    gl::Buffer frameUniforms_;
    std::optional<gl::Target> sceneTarget_;
    /// The colours of the scene without its beams, what is blended and its particles, as last drawn whole by
    /// `drawIfChanged`, when `underKept_`.
    std::optional<gl::Target> under_;
    /// The scene's target, whose depth goes with `under_`.
    gl::Target::Format keptFrom_;
    bool underKept_ = false;
    /// What `drawIfChanged` found last.
    FrameWatch::Change lastChange_ = FrameWatch::Change::Whole;
    /// The shadow maps of the last frame drawn whole, which what is blended reads again over the kept scene.
    ShadowsBound shadowsBound_;
    gl::Variants shadowShader_{"shadow", {}};
    /// The corners of the pixels that the interface hides, and of one more; written whole in every frame, so that the
    /// stream never grows.
    std::vector<Vec4> hiddenCorners_ = std::vector<Vec4>(6 * (ui::DrawList::mostHidden + 1));
    gl::Stream hiddenStream_{sizeof(Vec4), {{4, GL_FLOAT, 0}}};
    /// The pixels of the scene's target that are left undrawn, in this frame and in the one kept in `under_`.
    std::vector<ui::Area> sceneHidden_ = reserved(ui::DrawList::mostHidden),
                          hiddenKept_ = reserved(ui::DrawList::mostHidden);
    /// What `sceneHidden_` was worked out from.
    struct HiddenFrom {
        bool bloom = false, smoothEdges = false;
        Vec4 sceneRect{0}, lens{0};
        glm::ivec2 size{0};
        bool operator==(const HiddenFrom&) const = default;
    };
    HiddenFrom hiddenFrom_;
    std::vector<ui::Area> hiddenOnScreen_ = reserved(ui::DrawList::mostHidden);
    std::vector<uint8_t> screenSquares_, sceneSquares_;
    /// The pixels of the screen that the present pass draws, when not all, around those that it leaves to the
    /// interface. Each piece costs this thread a draw.
    static constexpr int leastShownGain = 128 * 256;
    std::vector<ui::Area> shown_ = reserved(4);
    std::vector<int> heights_;
    /// Where a row of the screen's pixels lies under a hidden rectangle, as first and last pixel, the last excluded.
    std::vector<glm::ivec2> spans_ = [] {
        std::vector<glm::ivec2> spans;
        spans.reserve(ui::DrawList::mostHidden);
        return spans;
    }();
    /// Shared by the passes, which cull one after another, so that its room is taken once.
    TriangleCuller culler_;
    ShadowMap::Scratch shadowScratch_;
    ShadowMap keyShadow_{shadowShader_, culler_, shadowScratch_}, fillShadow_{shadowShader_, culler_, shadowScratch_};
    SurfacePass surfaces_{textures_, culler_};
    AirPass air_{textures_};
    PresentPass present_;
    InterfacePass interface_{textures_};
    FrameWatch watch_;
};

}  // namespace hx
