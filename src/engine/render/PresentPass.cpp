#include "engine/render/PresentPass.h"

#include "engine/scene/PostProcessVolume.h"

namespace hx {
namespace {

/// The glow is blurred in a picture of this height, so that its reach is the same share of any screen.
constexpr int glowHeight = 160;
constexpr float fullLensIntensity = 100;

}  // namespace

void PresentPass::draw(const gl::Target& scene, const Effects& effects, const gl::Viewport& output) {
    gl::setDepth(gl::Depth::Ignore);
    gl::setBlending(gl::Blending::Replace);
    scene.resolve();
    const bool lens = effects.lens != nullptr;
    GLuint glow = 0;
    if (effects.bloom > 0) {
        glow = blurGlow(scene);
        // Where nothing glows, the program that blooms adds nothing from the gathered picture, which is clear, and so
        // draws what the one without bloom would, to the bit. Once a scene has glowed it stands in for that one, which
        // is let go: a program costs a megabyte, more than a fetch costs in the few frames in which nothing glows.
        if (!glow && presentShader_.has({lens, effects.smoothEdges, 1})) glow = gathered_->texture();
        if (glow) presentShader_.forget({lens, effects.smoothEdges, 0});
    }
    gl::bind(gl::Unit::glow, glow);

    output.bind();
    const gl::Program& shader = presentShader_.use({lens, effects.smoothEdges, glow != 0});
    const Vec2 texel = 1.0f / Vec2(scene.format.size);
    glUniform4fv(shader["sceneRect"], 1, &effects.sceneRect.x);
    glUniform2f(shader["texelSize"], texel.x, texel.y);
    glUniform1f(shader["bloomStrength"], effects.bloom);
    if (const LensDistortion* lens = effects.lens) {
        const float strength = std::clamp(lens->intensity / fullLensIntensity, -1.0f, 1.0f);
        glUniform4f(shader["lens"], (lens->centerX + 1) / 2, (lens->centerY + 1) / 2, strength * lens->intensityX,
                    strength * lens->intensityY);
    }
    gl::bind(gl::Unit::picture, scene.texture());
    gl::drawViewport();
    gl::bind(gl::Unit::glow, 0);
}

GLuint PresentPass::blurGlow(const gl::Target& scene) {
    const glm::ivec2 size(std::max(scene.format.size.x * glowHeight / scene.format.size.y, 1), glowHeight);
    const Vec2 texel = 1.0f / Vec2(size);
    const auto filter = [&](const gl::Target& from, const gl::Target& to, bool gather, Vec2 stride) {
        to.viewport().bind();
        const gl::Program& shader = bloomShader_.use({});
        glUniform2f(shader["stride"], stride.x, stride.y);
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
