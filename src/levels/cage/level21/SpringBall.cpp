// The flight of cage 21's pinballs.
#include "levels/cage/level21/SpringBall.h"

#include <algorithm>

namespace hx {

float SpringBall::fly(float height, float frameTime) {
    const float moved = std::clamp(height + speed * frameTime, 0.0f, 1.0f);
    if (moved != 0) {
        speed -= gravity * frameTime;
        return moved;
    }
    speed = -(speed * bounceFactor);
    if (speed < stopLimit) speed = 0;
    return moved;
}

}  // namespace hx
