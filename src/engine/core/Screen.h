#pragma once

#include "engine/math/Math.h"

namespace hx {

/// The area that the game fills, in pixels, side bars not counted. The origin is at the bottom left.
struct Screen {
    static inline int width = 720;
    static inline int height = 1280;

    static Vec2 size() { return {width, height}; }
    static float aspect() { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace hx
