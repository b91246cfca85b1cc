/*
 * Supplies the quality presets, chooses where compiled shaders are kept, and puts a scene's
 * lighting into the global `RenderSettings`. An `Environment` copies its lighting there on waking,
 * so it has to be read before that.
 */
#include "engine/scene/RenderSettings.h"

#include "engine/core/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("environment", Environment);
HX_COMPONENT("sky", Sky);

namespace {

/// The environment whose lighting is in force.
Ref<Environment> applied;

}  // namespace

Quality Quality::preset(int index) {
    // The middle preset is `Quality`'s own defaults and the others name only what differs, so
    // changing a default can change several presets.
    static constexpr Quality presets[presetCount] = {
        {.antiAliasing = 0, .shadows = ShadowQuality::Off, .relief = false, .lights = 2},
        {},
        {.antiAliasing = 4, .shadows = ShadowQuality::Soft, .lights = 4},
    };
    // An index of -1 gives the first preset and 7 the last.
    return presets[std::clamp(index, 0, presetCount - 1)];
}

void RenderSettings::keepProgramsFor(const std::string& program) {
    const std::filesystem::path cache = Platform::cacheFolder(program);
    // An empty path must stay empty to mean no store; appending to it would give a relative folder
    // "programs".
    programStore = cache.empty() ? cache : cache / "programs";
    if (!programStore.empty()) removeDeadWritersFiles(programStore);
}

void Lighting::read(const Data& data) {
    data.read("ambientColor", ambientColor);
    data.read("ambientIntensity", ambientIntensity);
    data.read("reflectionColor", reflectionColor);
    data.read("reflectionIntensity", reflectionIntensity);
    data.read("fillColor", fillColor);
    data.read("fillIntensity", fillIntensity);
    data.read("fillOffset", fillOffset);
    data.read("stageCenter", stageCenter);
    data.read("stageRadius", stageRadius);
    data.read("fog", fog);
    data.read("fogColor", fogColor);
    data.read("fogStart", fogStart);
    data.read("fogEnd", fogEnd);
    if (stageRadius <= 0) data.fail("expected a stageRadius above 0");
    if (fogEnd <= fogStart) data.fail("expected a fogEnd beyond fogStart");
}

void Environment::onAwake() {
    applied = this;
    RenderSettings::lighting = lighting_;
}

void Environment::onDestroy() {
    // If another environment woke before this one goes, `applied` points to that one, and its
    // lighting must stay in force.
    if (applied == this) RenderSettings::lighting = {};
}

void Sky::read(const Data& data) {
    data.read("zenith", zenith);
    data.read("horizon", horizon);
    data.read("ground", ground);
}

}  // namespace hx
