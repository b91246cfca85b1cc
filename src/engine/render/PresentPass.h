#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace hx {

struct LensDistortion;

/// Takes the camera's picture to the screen in one pass, with whatever has to look at neighbouring pixels.
class PresentPass {
public:
    struct Effects {
        float bloom = 0;
        bool smoothEdges = false;
        const LensDistortion* lens = nullptr;
        Vec4 sceneRect{0, 0, 1, 1};

        bool operator==(const Effects&) const = default;
    };

    void draw(const gl::Target& scene, const Effects& effects, const gl::Viewport& output);

private:
    /// Returns 0 when nothing glows, which spares the screen a fetch for every pixel.
    GLuint blurGlow(const gl::Target& scene);

    gl::Variants bloomShader_{"bloom", {}};
    gl::Variants presentShader_{"present", {"LENS", "SMOOTH_EDGES", "BLOOM"}};
    /// The glow as gathered from the scene, and then as blurred both ways.
    std::optional<gl::Target> gathered_, blurredAcross_;
    gl::Query glowing_;
};

}  // namespace hx
