/*
 * Reads the finish of the picture into `profile`. The data only switches lens distortion on, at
 * zero intensity; its values are reached through `lensDistortion()`.
 */
#include "engine/scene/PostProcessVolume.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("postProcess", PostProcessVolume);

void PostProcessVolume::read(const Data& data) {
    data.read("bloom", profile.bloom);
    data.read("vignette", profile.vignette);
    data.read("exposure", profile.exposure);
    data.read("tint", profile.tint);
    data.read("saturation", profile.saturation);
    data.read("contrast", profile.contrast);
    if (data.get("lensDistortion", false)) profile.lensDistortion.emplace();
}

}  // namespace hx
