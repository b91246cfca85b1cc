#pragma once

#include <array>
#include <string_view>

#include "engine/math/Math.h"

namespace hx {

/// The colours of the room around one pack's boxes.
struct PackData {
    std::string_view name;
    Color mistNormalColor;
    /// While the clown is out.
    Color mistClownColor;
    /// Once the box is open.
    Color mistWhispColor;
    Color spotlightAndBeamLightColor;
    Color spotlightAndBeamVolumetricLightColor;
    Color evilShineColor;
    Color evilShineLightColor;
    /// The intro's hands, on a real table.
    Color portalHandsColor;
    Color tableTopColor;
    Color fakeVolumetricLightColor;
};

extern const std::array<PackData, 6> packData;

}  // namespace hx
