#pragma once

#include "engine/math/Math.h"

namespace hx {

/// Where an object stands in its parent.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 matrix() const { return composeMatrix(position, rotation, scale); }
    Pose towards(const Pose& other, float t) const {
        return {lerp(position, other.position, t), hx::lerp(rotation, other.rotation, t), lerp(scale, other.scale, t)};
    }
};

}  // namespace hx
