#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

/// Bends the picture like a lens.
struct LensDistortion : Tracked {
    /// From -100 (pinched) to 100 (bulging).
    float intensity = 0;
    /// The share of it along each axis, 0 to 1.
    float intensityX = 1;
    float intensityY = 1;
    /// From -1 to 1 across the picture.
    float centerX = 0;
    float centerY = 0;
};

/// The finish of the whole picture. The defaults leave it as it is.
struct PostProcessProfile {
    float bloom = 0;
    /// How much the corners darken, 0 to 1.
    float vignette = 0;
    float exposure = 1;
    Color tint{1};
    float saturation = 1;
    /// 0 none, 1 a full S-curve.
    float contrast = 0;
    std::optional<LensDistortion> lensDistortion;
};

/// `postProcess` in a scene file. The running volume that began to run last finishes the picture; with none,
/// post-processing is off.
class PostProcessVolume : public Listed<PostProcessVolume> {
public:
    void read(const Data& data) override;

    /// Null when the profile has none.
    LensDistortion* lensDistortion() { return profile.lensDistortion ? &*profile.lensDistortion : nullptr; }

    PostProcessProfile profile{
        .bloom = 1, .vignette = 0.6f, .tint = rgb(0xfffbf4), .saturation = 1.05f, .contrast = 0.25f};
};

}  // namespace hx
