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
    /// `output` is of the size of `Screen` and has a depth buffer. The rest of its framebuffer becomes black.
    gl::Counters draw(const gl::Viewport& output);
    /// As `draw`, unless nothing that is drawn has changed since the last frame that this drew, whose picture then
    /// stands. Tells whether it drew. `force` draws anyway, as when the window's content was lost.
    bool drawIfChanged(const gl::Viewport& output, bool force);

private:
    void drawPrepared(const gl::Viewport& output);
    void drawView(const Camera& camera, const gl::Viewport& output);
    void updateShadows(const RenderFrame& frame);
    void drawScene(const Camera& camera, const PostProcessProfile& profile, const gl::Viewport& viewport);

    TextureCache textures_;
    gl::Buffer frameUniforms_;
    std::optional<gl::Target> sceneTarget_;
    ShadowMap keyShadow_, fillShadow_;
    SurfacePass surfaces_{textures_};
    AirPass air_{textures_};
    PresentPass present_;
    InterfacePass interface_{textures_};
    FrameWatch watch_;
};

}  // namespace hx
