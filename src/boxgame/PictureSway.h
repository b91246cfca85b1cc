#pragma once

#include "engine/scene/Routine.h"

namespace hx {

struct PictureSway {
    float delay = 0;
    /// How far the picture swings, as a share of its width. It is stretched by as much, so that no edge shows.
    float reach = 0;
    float seconds = 0;
    /// Swings a second; each is drawn between these two.
    float slowest = 1;
    float fastest = 1;
    /// Degrees by which the camera rolls meanwhile.
    float roll = 0;
    void (*onEnd)() = nullptr;
};

/// Swings the picture of the scene from side to side, under the interface.
Routine swayPicture(PictureSway sway);

}  // namespace hx
