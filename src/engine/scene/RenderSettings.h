#pragma once

#include <filesystem>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

enum class ShadowQuality { Off, Hard, Soft };

/// What the renderer may spend.
struct Quality {
    static constexpr int presetCount = 3;
    /// 0 Low, 1 Medium, 2 High; others are clamped.
    static Quality preset(int index);

    /// Samples to a pixel; below 2 edges are left as they are.
    int antiAliasing = 2;
    /// Each step halves the size of the surfaces' pictures.
    int textureLimit = 0;
    ShadowQuality shadows = ShadowQuality::Hard;
    bool relief = true;
    /// The most lights on one frame, the fill light not counted.
    int lights = 3;
};

/// The light that a scene has before any `Light` is placed in it.
struct Lighting {
    Color ambientColor = rgb(0x6b6470);
    Color reflectionColor = rgb(0xffeccf);
    float ambientIntensity = 1;
    float reflectionIntensity = 1;

    /// A light that follows the camera, so that what faces the player is lit from every side. It is dimmed with the
    /// ambient light.
    Color fillColor = rgb(0xfff1dc);
    float fillIntensity = 0.95f;
    /// Degrees to the right of the camera and above it.
    Vec2 fillOffset{-18, 30};

    /// The sphere that the fill light and the reflections favour, and in which the fill light casts shadows.
    Vec3 stageCenter{0, 0.5f, 0};
    float stageRadius = 1.3f;

    bool fog = false;
    Color fogColor = rgb(0x0b0910);
    /// Distances from the camera.
    float fogStart = 5;
    float fogEnd = 14;

    void read(const Data& data);
};

/// What the renderer reads besides the objects. The render scale is the camera's.
struct RenderSettings {
    static inline Quality quality;
    static inline Lighting lighting;
    /// The part of the camera's picture that fills the screen: x, y, width and height in 0..1.
    static inline Vec4 sceneRect{0, 0, 1, 1};
    /// Where compiled shaders are kept from one run to the next, in the driver's own form, which a later run hands back
    /// to it instead of compiling: that spares the time and the driver's compiler, some 6 MB while it is held. Empty
    /// keeps none. One that the driver no longer takes, as after it changed, is compiled and kept anew.
    static inline std::filesystem::path programStore;

    static void setQualityPreset(int index) { quality = Quality::preset(index); }
    /// Keeps the compiled shaders in the cache folder of that program, where it has one.
    static void keepProgramsFor(const std::string& program);
};

/// `environment` in a scene file: sets `RenderSettings::lighting` on waking, and the defaults again when it goes.
class Environment : public Component {
public:
    void read(const Data& data) override { lighting_.read(data); }
    void onAwake() override;
    void onDestroy() override;

private:
    Lighting lighting_;
};

/// `sky` in a scene file: the backdrop of a camera that clears to the sky.
class Sky : public Listed<Sky> {
public:
    void read(const Data& data) override;

    Color zenith = rgb(0x050409);
    Color horizon = rgb(0x17121f);
    Color ground = rgb(0x060508);
};

}  // namespace hx
