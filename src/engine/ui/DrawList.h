#pragma once

#include <vector>

#include "engine/scene/Texture.h"
#include "engine/ui/Area.h"

namespace hx::ui {

struct DrawVertex {
    /// In screen pixels, from the bottom left.
    Vec2 position;
    Vec2 uv;
    Vec2 maskUv;
    /// As displayed, with straight alpha. Multiplies the texture.
    Pixel color;
};

/// A run of triangles, of either winding, that is blended over all before it.
struct DrawBatch {
    /// Null is plain white.
    const Texture* texture = nullptr;
    /// When set, opacity is multiplied by its alpha at `maskUv`, and by zero where that lies outside 0..1.
    const Texture* mask = nullptr;
    /// In screen pixels.
    Area clip;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

/// The whole interface as triangles, three vertices each. Good until the next step.
struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<DrawBatch> batches;
    /// Whole pixels of the screen that an opaque picture covers, so that nothing drawn there before the interface can
    /// show. Left out where there are more than the room kept for them.
    std::vector<Area> hidden;
    static constexpr size_t mostHidden = 256;
};

/// Refills the list with every running canvas. A list that is kept between frames costs no allocation.
void buildDrawList(DrawList& list);

}  // namespace hx::ui
