#pragma once

#include <algorithm>

#include "engine/math/Math.h"

namespace hx {

/// The area that the game fills, in pixels: the whole window. The origin is at the bottom left.
struct Screen {
    static inline int width = 720;
    static inline int height = 1280;
    /// The widest shape of the column in the middle in which the interface is laid out, as a phone or tablet shows it.
    static constexpr float widestColumn = 3.0f / 4.0f;

    static Vec2 size() { return {width, height}; }
    static float aspect() { return static_cast<float>(width) / static_cast<float>(height); }

    /// The column: the whole screen up to 3:4, and no wider than that beyond, with the scene going on beside it.
    static Vec2 columnSize() {
        return {std::min(static_cast<float>(width), static_cast<float>(height) * widestColumn), height};
    }
    static float columnLeft() { return (static_cast<float>(width) - columnSize().x) / 2; }
    static float columnAspect() { return std::min(aspect(), widestColumn); }
};

}  // namespace hx
