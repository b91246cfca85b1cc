#include "engine/render/RenderFrame.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <bit>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr int tapsByShadowQuality[] = {0, 1, 4};
constexpr int keyShadowSize = 512;
constexpr int fillShadowSize = 1024;
/// How far a point is lifted off its surface before its shadow is looked up, in texels.
constexpr float shadowLift = 1.5f;
constexpr float widestShadowAngle = 120;
constexpr float innerConeShare = 0.55f;
constexpr float directionalDistance = 1000;
constexpr float steepestFill = 55;
/// Makes up for the shoulder of the tone curve, so that an intensity of 1 shows a surface in about its own colour.
constexpr float baseExposure = 1.2f;
constexpr float baseReflection = 0.6f;
constexpr float streaksAcross = 1.5f, streaksUp = 1.0f, streakPhase = 0.12f;

Mat4 viewFrom(Vec3 position, Quat rotation) {
    return inverse(composeMatrix(position, rotation, Vec3(1)));
}

/// From world space to a shadow map's coordinates and depth.
Mat4 lookupMatrix(const RenderFrame::Shadow& shadow) {
    return composeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * shadow.viewProjection;
}

bool castsShadows(const Light& light) {
    return light.shadows && light.type == Light::Type::Spot;
}

/// Roughly how much a light adds to the stage.
float importance(const Light& light) {
    const Lighting& lighting = RenderSettings::lighting;
    const float strength = light.intensity * std::max({light.color.r, light.color.g, light.color.b});
    if (light.type == Light::Type::Directional) return strength;
    const float gap = std::max(distance(light.object().position(), lighting.stageCenter) - lighting.stageRadius, 0.0f);
    return strength * light.range / (light.range + gap);
}

FrameUniforms::Lamp lampOf(const Light& light, Vec3 eye, Vec3 tint) {
    const Vec3 heading = light.object().forward();
    const bool directional = light.type == Light::Type::Directional;
    FrameUniforms::Lamp lamp{.fromEye = directional ? -heading * directionalDistance : light.object().position() - eye,
                             .inverseSquaredRange = directional ? 0 : 1 / (light.range * light.range),
                             .cone = {0, 0, 0, 1},
                             .color = {toLight(light.color) * tint * light.intensity, 0}};
    if (light.type == Light::Type::Spot) {
        const float half = radians(std::max(light.spotAngle, 1.0f)) / 2;
        lamp.cone = Vec4(-heading, -std::cos(half)) / (std::cos(half * innerConeShare) - std::cos(half));
    }
    return lamp;
}

}  // namespace

RenderFrame::RenderFrame(const Camera& camera, const PostProcessProfile& profile, glm::ivec2 size)
    : eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()) {
    uniforms.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    pixelsPerUnit = camera.projectionMatrix()[1][1] * static_cast<float>(size.y) / 2;
    uniforms.eye = eye;
    uniforms.time = Time::now();
    lampCount = std::clamp(RenderSettings::quality.lights, 1, FrameUniforms::mostLamps);
    shadowTaps = tapsByShadowQuality[static_cast<int>(RenderSettings::quality.shadows)];
    setFinish(profile, size);
    setAmbience();
    setFillLight();
    setLamps();
    packPairs();
}

Vec3 RenderFrame::tinted(Color color) const {
    return toLight(color) * Vec3(uniforms.tint);
}

void RenderFrame::setAmbience() {
    const Lighting& lighting = RenderSettings::lighting;
    uniforms.stageFromEyeX = lighting.stageCenter.x - eye.x;
    uniforms.stageFromEyeY = lighting.stageCenter.y - eye.y;
    uniforms.stageFromEyeZ = lighting.stageCenter.z - eye.z;
    uniforms.stageFalloff = 1 / (lighting.stageRadius * lighting.stageRadius);
    uniforms.ambientColor = tinted(lighting.ambientColor) * lighting.ambientIntensity;
    uniforms.reflectionColor = tinted(lighting.reflectionColor) * (lighting.reflectionIntensity * baseReflection);
    // The streaks slant, and turn with the camera, so that brass looks the same on every side.
    uniforms.streakAxis = {right * streaksAcross + up * streaksUp, streakPhase};
    uniforms.fogColor = tinted(lighting.fogColor);
    if (lighting.fog) uniforms.fogRamp = Vec4(1, -lighting.fogStart, 0, 0) / (lighting.fogEnd - lighting.fogStart);
}

void RenderFrame::setFillLight() {
    const Lighting& lighting = RenderSettings::lighting;
    // The light climbs only half as far as the camera, so that upright faces stay lit when seen from above.
    const float cameraPitch = degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    const float cameraYaw = degrees(std::atan2(-right.z, right.x));
    const Quat heading =
        euler(std::min(cameraPitch / 2 + lighting.fillOffset.y, steepestFill), cameraYaw - lighting.fillOffset.x, 0);
    const float strength = lighting.fillIntensity * lighting.ambientIntensity;
    uniforms.fillColor = tinted(lighting.fillColor) * strength;
    const float reach = lighting.stageRadius;
    uniforms.fillDirection = heading * axis::back;
    uniforms.shadowLift.y = shadowLift * 2 * reach / fillShadowSize;

    if (shadowTaps == 0) return;
    fillShadow = {glm::ortho(-reach, reach, -reach, reach, -reach, reach) * viewFrom(lighting.stageCenter, heading),
                  fillShadowSize};
    uniforms.fillShadowMatrix = lookupMatrix(*fillShadow);
}

void RenderFrame::setLamps() {
    // The strongest few, shadow casters first and then in the scene's order where they tie. Kept in place, as a frame
    // allocates nothing.
    using Rank = std::pair<bool, float>;
    std::array<std::pair<Rank, const Light*>, FrameUniforms::mostLamps> best{};
    int count = 0;
    for (const Light* light : Light::all()) {
        if (light->range <= 0 || importance(*light) <= 0) continue;
        const Rank rank(castsShadows(*light), importance(*light));
        int at = count;
        while (at > 0 && best[at - 1].first < rank) --at;
        if (at >= lampCount) continue;
        count = std::min(count + 1, lampCount);
        std::move_backward(best.begin() + at, best.begin() + count - 1, best.begin() + count);
        best[at] = {rank, light};
    }
    for (FrameUniforms::Lamp& unused : uniforms.lamps) unused.fromEye = axis::up * directionalDistance;
    for (int i = 0; i < count; ++i) uniforms.lamps[i] = lampOf(*best[i].second, eye, uniforms.tint);

    // Until there is a map, every point is looked up at depth 0, which nothing can shade.
    uniforms.keyShadowMatrix = composeMatrix(Vec3(0), Quat(), Vec3(0));
    if (count == 0 || !castsShadows(*best[0].second) || shadowTaps == 0) return;
    const Light& key = *best[0].second;
    const float angle = radians(std::clamp(key.spotAngle, 1.0f, widestShadowAngle));
    // The near plane leaves out the lamp's own housing.
    keyShadow = {glm::perspective(angle, 1.0f, key.range / 20, key.range) *
                     viewFrom(key.object().position(), key.object().rotation()),
                 keyShadowSize};
    uniforms.keyShadowMatrix = lookupMatrix(*keyShadow);
    uniforms.shadowLift.x = shadowLift * 2 * std::tan(angle / 2) / keyShadowSize;
}

void RenderFrame::packPairs() {
    constexpr size_t first = offsetof(FrameUniforms, screenScale), end = offsetof(FrameUniforms, perPixelPairs);
    std::array<float, (end - first) / sizeof(float)> values;
    static_assert(values.size() <= 2 * 4 * std::extent_v<decltype(FrameUniforms::perPixelPairs)>);
    std::memcpy(values.data(), &uniforms.screenScale, sizeof values);
    // Rounded to the nearest, and to even between two.
    const auto upperHalf = [](float value) {
        const auto bits = std::bit_cast<uint32_t>(value);
        return (bits + 0x7fff + (bits >> 16 & 1)) >> 16;
    };
    for (size_t i = 0; i < values.size(); i += 2) {
        uniforms.perPixelPairs[i / 8][i / 2 % 4] = upperHalf(values[i]) | upperHalf(values[i + 1]) << 16;
    }
}

void RenderFrame::setFinish(const PostProcessProfile& profile, glm::ivec2 size) {
    uniforms.screenScale = 2.0f / Vec2(size);
    uniforms.tint = {toLight(profile.tint) * profile.exposure * baseExposure, 0};
    uniforms.vignetteDepth = profile.vignette;
    uniforms.saturation = profile.saturation;
    uniforms.contrast = profile.contrast;
}

}  // namespace hx
