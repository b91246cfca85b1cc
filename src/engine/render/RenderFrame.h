#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace hx {

class Camera;
struct PostProcessProfile;

/// Mirrors the block `Frame` of shaders/common.glsl. Colours are light, with the tint already in them.
struct FrameUniforms {
    /// Any kind of light: a directional one stands far away, and only a spot has a cone.
    struct Lamp {
        Vec3 fromEye;
        float inverseSquaredRange;
        /// Its dot product with (towards the lamp, 1) runs from 0 at the rim to 1 at the inner angle.
        Vec4 cone;
        Vec4 color;
    };
    static constexpr int mostLamps = 4;

    Mat4 viewProjection, keyShadowMatrix, fillShadowMatrix;
    Vec3 eye;
    float time;
    /// Scale and offset from depth to fog.
    Vec4 fogRamp;
    /// How far a point is lifted off its surface to look up a shadow: the key light's, per unit of distance from it,
    /// and the fill light's.
    Vec4 shadowLift;
    Vec4 tint;

    // The shaders' `perPixel`, packed tightly because a software renderer copies it into every vertex.
    Vec2 screenScale;
    float vignetteDepth, saturation;
    Vec3 fogColor;
    float contrast;
    Vec3 ambientColor;
    float stageFalloff;
    Vec3 fillDirection;
    float stageFromEyeX;
    Vec3 fillColor;
    float stageFromEyeY;
    Vec3 reflectionColor;
    float stageFromEyeZ;
    Vec4 streakAxis;
    /// The first is the key light.
    Lamp lamps[mostLamps];
    /// The values from `screenScale` on, for a software renderer, which pays by the 32 bits for each that a pixel
    /// reads or a vertex hands on: two to a component, each the upper half of its float, rounded.
    glm::uvec4 perPixelPairs[10];
};

/// The view and the light of one frame, worked out from the scene.
struct RenderFrame {
    struct Shadow {
        Mat4 viewProjection;
        int size;
    };

    RenderFrame(const Camera& camera, const PostProcessProfile& profile, glm::ivec2 size);

    Vec3 eye, right, up, forward;
    /// Pixels that a unit across the view takes up at a depth of one unit.
    float pixelsPerUnit = 0;
    FrameUniforms uniforms{};
    std::optional<Shadow> keyShadow, fillShadow;
    // These choose shaders. They follow the quality and not the scene, so that no light that comes on or goes out
    // stalls the game for a compile.
    int lampCount = 1;
    /// Fetches from each shadow map for a pixel.
    int shadowTaps = 0;

private:
    Vec3 tinted(Color color) const;
    void setAmbience();
    void setFillLight();
    void setLamps();
    void setFinish(const PostProcessProfile& profile, glm::ivec2 size);
    void packPairs();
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
