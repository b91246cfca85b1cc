#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace hx {

class Texture;

/// Where dirt still covers the screen: a small texture of the screen's shape, which a round brush clears.
class DirtMask {
public:
    DirtMask();

    const std::shared_ptr<Texture>& texture() const { return mask; }

    /// Points are in screen pixels.
    void putBrush(Vec2 point) { brush = toTexels(point); }
    /// Moves the brush by at most its radius, so that a flick leaves no gaps, and clears what is under it. True when
    /// it moved enough to be heard.
    bool wipeTowards(Vec2 point);
    /// Enough is wiped off for the rest to go by itself.
    bool isCleared() const;

private:
    Vec2 toTexels(Vec2 point) const;

    std::shared_ptr<Texture> mask;
    Vec2 brush{0};
};

}  // namespace hx
