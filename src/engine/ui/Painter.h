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

    /// Adds the quad once, to be drawn only within each of the upright rectangles that `eachPart(within)` hands to
    /// `within`, in the object's units: its triangles, and so its pixels there, are those of the whole.
    template <class EachPart>
    void quadWithin(const Texture* texture, const Area& area, const Area& uv, Color color, const EachPart& eachPart);
    /// Tells that a picture covers these whole pixels of the screen, within the clip, with nothing that shows through.
    void hide(const Area& pixels);
    /// The alpha of the vertices that a quad of this colour gets.
    uint8_t opacityOf(Color color) const;

private:
    DrawBatch& batchFor(const Texture* texture);

    DrawList* list_;
};

template <class EachPart>
void Painter::quadWithin(const Texture* texture, const Area& area, const Area& uv, Color color,
                         const EachPart& eachPart) {
    const auto first = static_cast<uint32_t>(list_->vertices.size());
    quad(texture, area, uv, color);
    if (list_->vertices.size() == first) return;
    // The quad is taken out of the batch that it went to, and given one for each rectangle.
    auto& batches = list_->batches;
    const Area whole = batches.back().clip;
    batches.back().vertexCount -= 6;
    if (batches.back().vertexCount == 0) batches.pop_back();
    eachPart([&](const Area& part) {
        // From the corners alone, so that two rectangles that meet share the line between them to the bit.
        const Vec2 low = placement.toScreen(part.min), high = placement.toScreen(part.max);
        const Area within = whole.overlap({glm::min(low, high), glm::max(low, high)});
        if (!within.empty()) batches.push_back({texture, mask, within, first, 6});
    });
}

}  // namespace hx::ui
