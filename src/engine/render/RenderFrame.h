#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace hx {

class Camera;
struct PostProcessProfile;

/// Mirrors the block `Frame` of shaders/common.glsl, which explains the fields.
struct FrameUniforms {
    struct Lamp {
        Vec4 position, cone, color;
    };
    static constexpr int mostLamps = 5;

    Mat4 viewProjection, keyShadowMatrix, fillShadowMatrix;
    Vec4 eye, fillDirection, fillColor, stage, ambientLevel, ambientSlope, reflection, streakAxis;
    Vec4 fogColor, fogRamp, screenRamp, tint, grading;
    Lamp lamps[mostLamps];
};

/// The view and the light of one frame, worked out from the scene.
struct RenderFrame {
    struct Shadow {
        Mat4 viewProjection;
        int size;
    };

    RenderFrame(const Camera& camera, const PostProcessProfile& profile, const gl::Viewport& viewport);

    Vec3 eye, right, up, forward;
    FrameUniforms uniforms{};
    int lampCount = 1;
    std::optional<Shadow> keyShadow, fillShadow;
    /// Fetches from each shadow map for a pixel.
    int shadowTaps = 1;

private:
    void setAmbience();
    void setFillLight();
    void setLamps();
    void setFinish(const PostProcessProfile& profile, const gl::Viewport& viewport);
};

/// The light that a displayed colour stands for.
inline Vec3 toLight(Color color) {
    return Vec3(color * color);
}

/// A colour as bytes.
inline glm::u8vec4 toBytes(Vec4 color) {
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

}  // namespace hx
