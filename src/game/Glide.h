#pragma once

#include "engine/math/Math.h"

namespace hx {

/// One step of `smoothDamp` for a rotation: it is the angle that remains which is damped.
inline Quat glide(Quat current, Quat target, float& angleVelocity, float smoothTime) {
    constexpr float restAngle = 0.001f;
    const float angle = angleBetween(current, target);
    const float remaining = smoothDamp(angle, restAngle, angleVelocity, smoothTime);
    return angle > 0 ? lerp(current, target, (angle - remaining) / angle) : current;
}

}  // namespace hx
