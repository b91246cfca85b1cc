#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gl.h"
#include "engine/ui/Area.h"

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

    /// Draws only the pixels of `shown`, rectangles of the output's pixels, unless it is empty.
    void draw(const gl::Target& scene, const Effects& effects, const gl::Viewport& output,
              std::span<const ui::Area> shown = {});

    /// The pixels of a scene as large as the screen from which these whole pixels of the screen take anything: through
    /// the lens, and with all that the smoothing and the bloom take about a point. Null where the lens bends so far
    /// that this cannot tell.
    static std::optional<ui::Area> readFrom(const Effects& effects, glm::ivec2 size, const ui::Area& pixels);

private:
    /// Returns 0 when nothing glows, which spares the screen a fetch for every pixel.
    GLuint blurGlow(const gl::Target& scene);

    gl::Variants bloomShader_{"bloom", {}};
    gl::Variants presentShader_{"present", {"WARPED", "SMOOTH_EDGES", "BLOOM"}};
    /// The glow as gathered from the scene, and then as blurred both ways.
    std::optional<gl::Target> gathered_, blurredAcross_;
    gl::Query glowing_;
};

}  // namespace hx
