/*
 * Turns quads into screen vertices, six to a quad, and gathers them in batches that share a
 * texture, mask and clip. What is invisible or outside the clip is dropped before a batch is asked
 * for, so it leaves no trace in the list.
 */
#include "engine/ui/Painter.h"

namespace hx::ui {

void Painter::quad(const Texture* texture, const Area& area, const Area& uv, Color color) {
    if (area.empty()) return;
    const auto corner = [&](float x, float y) { return Corner{area.at({x, y}), uv.at({x, y})}; };
    quad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, color);
}

void Painter::hide(const Area& pixels) {
    const Area within = pixels.overlap(clip);
    // Keeps to the capacity already reserved, so the list never grows here; further rectangles are
    // dropped.
    if (!within.empty() && list_->hidden.size() < list_->hidden.capacity()) list_->hidden.push_back(within);
}

uint8_t Painter::opacityOf(Color color) const {
    // Rounds just as `quad` does, so 255 here means 255 in the vertices.
    return Pixel(glm::round(glm::clamp(color * tint, 0.0f, 1.0f) * 255.0f)).a;
}

void Painter::quad(const Texture* texture, const std::array<Corner, 4>& corners, Color color) {
    const Pixel shade(glm::round(glm::clamp(color * tint, 0.0f, 1.0f) * 255.0f));
    if (shade.a == 0) return;

    std::array<DrawVertex, 4> vertices;
    Area bounds{Vec2(infinity), Vec2(-infinity)};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 position = placement.toScreen(corners[i].position);
        // Where this corner falls in the mask's rectangle, found by way of the screen because the
        // two objects may be turned or scaled differently.
        const Vec2 maskUv = mask ? maskPlacement.area.shareOf(maskPlacement.toLocal(position)) : Vec2();
        vertices[i] = {position, corners[i].uv, maskUv, shade};
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    }
    if (bounds.overlap(clip).empty()) return;

    DrawBatch& batch = batchFor(texture);
    // Two triangles that share the diagonal from 0 to 2. `quadWithin` counts on exactly six
    // vertices.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        list_->vertices.push_back(vertices[corner]);
        ++batch.vertexCount;
    }
}

DrawBatch& Painter::batchFor(const Texture* texture) {
    auto& batches = list_->batches;
    // Only the last batch may be extended: joining an earlier one would change what is drawn over
    // what.
    if (batches.empty() || batches.back().texture != texture || batches.back().mask != mask ||
        batches.back().clip != clip) {
        batches.push_back({texture, mask, clip, static_cast<uint32_t>(list_->vertices.size()), 0});
    }
    return batches.back();
}

}  // namespace hx::ui
