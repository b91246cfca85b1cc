#include "engine/render/PresentPass.h"

#include "engine/scene/PostProcessVolume.h"

namespace hx {
namespace {

/// The glow is blurred in a picture of this height, so that its reach is the same share of any screen.
constexpr int glowHeight = 160;
constexpr float fullLensIntensity = 100;

}  // namespace

std::optional<ui::Area> PresentPass::readFrom(const Effects& effects, glm::ivec2 size, const ui::Area& pixels) {
    const Vec2 texels(size);
    Vec2 centre(0.5f), bend(0), scale(1);
    if (const LensDistortion* lens = effects.lens) {
        const float strength = std::clamp(lens->intensity / fullLensIntensity, -1.0f, 1.0f);
        centre = {(lens->centerX + 1) / 2, (lens->centerY + 1) / 2};
        bend = strength * Vec2(lens->intensityX, lens->intensityY);
        scale = 1.0f + glm::max(bend, 0.25f * bend);
    }
    // Where the screen reads a point along one axis, as the shader has it. With the offset along the other fixed, it
    // moves steadily with the square of that; and it grows with the offset along its own, as long as the lens does not
    // pinch so hard that the picture folds, which is checked with the farthest offsets from the centre.
    const auto read = [&](int axis, float along, float acrossSquared) {
        return centre[axis] + along * (1 + bend[axis] * 2 * (along * along + acrossSquared)) / scale[axis];
    };
    const Vec2 farthest = glm::max(centre, 1.0f - centre);
    for (int axis : {0, 1}) {
        const float squares = 3 * farthest[axis] * farthest[axis] + farthest[1 - axis] * farthest[1 - axis];
        if (1 + 2 * bend[axis] * squares < 0.25f) return std::nullopt;
    }
    // The centres of the outermost pixels, in the picture's units from the lens's centre.
    const Vec2 low = (glm::ceil(pixels.min) + 0.5f) / texels - centre;
    const Vec2 high = (glm::floor(pixels.max) - 0.5f) / texels - centre;
    if (high.x < low.x || high.y < low.y) return ui::Area{};
    const auto squares = [&](int axis) {
        const bool crosses = low[axis] <= 0 && high[axis] >= 0;
        const float least = crosses ? 0 : std::min(low[axis] * low[axis], high[axis] * high[axis]);
        return Vec2(least, std::max(low[axis] * low[axis], high[axis] * high[axis]));
    };
    ui::Area reached;
    for (int axis : {0, 1}) {
        const Vec2 across = squares(1 - axis);
        reached.min[axis] = std::min(read(axis, low[axis], across.x), read(axis, low[axis], across.y)) * texels[axis];
        reached.max[axis] = std::max(read(axis, high[axis], across.x), read(axis, high[axis], across.y)) * texels[axis];
    }
    // How far from the point that it reads the screen takes anything, in texels of the scene: the smoothing reaches
    // 0.6 of at most 3.5 texels along an edge. The glow is read from a picture `glowHeight` high, blurred across and
    // then up by taps as far as 5.3 of its texels, each gathered from a quarter of a texel about its middle; along
    // either axis, the filter's texel of the screen's fetch, of one pass's taps and of the other's, a blur's taps and
    // the gathering, and a texel of the scene about that.
    float reach = effects.smoothEdges ? 0.6f * 3.5f : 0.0f;
    if (effects.bloom > 0) {
        const int glowWidth = std::max(size.x * glowHeight / size.y, 1);
        const float glowTexel = std::max(texels.y / glowHeight, texels.x / static_cast<float>(glowWidth));
        reach = std::max(reach, (1 + 1 + 1 + 5.3f + 0.25f) * glowTexel + 1);
    }
    // And the filter's texel about each fetch, and one more for rounding.
    reach += 2;
    return ui::Area{glm::max(glm::floor(reached.min - reach), Vec2(0)),
                    glm::min(glm::ceil(reached.max + reach), texels)};
}

void PresentPass::draw(const gl::Target& scene, const Effects& effects, const gl::Viewport& output,
                       std::span<const ui::Area> shown) {
    gl::setDepth(gl::Depth::Ignore);
    gl::setBlending(gl::Blending::Replace);
    scene.resolve();
    // Without the lens, and with the scene as large as the output and not moved, each pixel lies on a texel.
    const bool warped = effects.lens || effects.sceneRect != Vec4(0, 0, 1, 1) || scene.format.size != output.size;
    GLuint glow = 0;
    if (effects.bloom > 0) {
        glow = blurGlow(scene);
        // Where nothing glows, the program that blooms adds nothing from the gathered picture, which is clear, and so
        // draws what the one without bloom would, to the bit. Once a scene has glowed it stands in for that one, which
        // is let go: a program costs a megabyte, more than a fetch costs in the few frames in which nothing glows.
        if (!glow && presentShader_.has({warped, effects.smoothEdges, 1})) glow = gathered_->texture();
        if (glow) presentShader_.forget({warped, effects.smoothEdges, 0});
    }
    gl::bind(gl::Unit::glow, glow);

    output.bind();
    const gl::Program& shader = presentShader_.use({warped, effects.smoothEdges, glow != 0});
    const Vec2 texel = 1.0f / Vec2(scene.format.size);
    glUniform4fv(shader["sceneRect"], 1, &effects.sceneRect.x);
    glUniform2f(shader["texelSize"], texel.x, texel.y);
    glUniform1f(shader["bloomStrength"], effects.bloom);
    if (const LensDistortion* lens = effects.lens) {
        const float strength = std::clamp(lens->intensity / fullLensIntensity, -1.0f, 1.0f);
        glUniform4f(shader["lens"], (lens->centerX + 1) / 2, (lens->centerY + 1) / 2, strength * lens->intensityX,
                    strength * lens->intensityY);
    } else if (warped) {
        glUniform4f(shader["lens"], 0.5f, 0.5f, 0, 0);
    }
    gl::bind(gl::Unit::picture, scene.texture());
    if (shown.empty()) {
        gl::drawViewport();
    } else {
        // The same triangle in each piece, so that every pixel reads what it would.
        glEnable(GL_SCISSOR_TEST);
        for (const ui::Area& piece : shown) {
            const glm::ivec2 low(piece.min), high(piece.max);
            glScissor(output.origin.x + low.x, output.origin.y + low.y, high.x - low.x, high.y - low.y);
            gl::drawViewport();
        }
        glDisable(GL_SCISSOR_TEST);
    }
    gl::bind(gl::Unit::glow, 0);
}

GLuint PresentPass::blurGlow(const gl::Target& scene) {
    const glm::ivec2 size(std::max(scene.format.size.x * glowHeight / scene.format.size.y, 1), glowHeight);
    const Vec2 texel = 1.0f / Vec2(size);
    const auto filter = [&](const gl::Target& from, const gl::Target& to, bool gather, Vec2 stride) {
        to.viewport().bind();
        const gl::Program& shader = bloomShader_.use({});
        glUniform2f(shader["strideOfPass"], stride.x, stride.y);
        glUniform1i(shader["gather"], gather);
        gl::bind(gl::Unit::picture, from.texture());
        gl::drawViewport();
    };
    // The gathering leaves out what does not glow at all, and counts what is left. Waiting for the count costs next
    // to nothing, as the scene must be finished before it is read anyway.
    gl::fit(gathered_, {size}).viewport().bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, glowing_);
    filter(scene, *gathered_, true, texel / 4.0f);
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    GLuint anyGlows = 0;
    glGetQueryObjectuiv(glowing_, GL_QUERY_RESULT, &anyGlows);
    if (!anyGlows) return 0;
    // The gathered glow is spent once blurred across, and takes the blur's second pass.
    filter(*gathered_, gl::fit(blurredAcross_, {size}), false, {texel.x, 0});
    filter(*blurredAcross_, *gathered_, false, {0, texel.y});
    return gathered_->texture();
}

}  // namespace hx
