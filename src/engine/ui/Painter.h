#pragma once

#include <array>

#include "engine/ui/DrawList.h"

namespace hx::ui {

/// Adds a graphic's triangles to the draw list. Each object gets a copy, changed by all the objects above it.
class Painter {
public:
    explicit Painter(DrawList& list) : list_(&list) {}

    Placement placement;
    /// Pixels to a unit on this canvas.
    float canvasScale = 1;
    Color tint{1};
    Area clip;
    const Texture* mask = nullptr;
    Placement maskPlacement;

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// In the object's own units.
    void quad(const Texture* texture, const Area& area, const Area& uv, Color color);
    /// Corners in order around it.
    void quad(const Texture* texture, const std::array<Corner, 4>& corners, Color color);

private:
    DrawBatch& batchFor(const Texture* texture);

    DrawList* list_;
};

}  // namespace hx::ui
