/*
 * Turns the trees of objects under the canvases into a draw list. buildDrawList empties the list
 * and starts a fresh Painter for each canvas, back to front; paintTree then walks down from the
 * canvas's object. The painter carries placement, tint, clip and mask, and goes down by value, so
 * a change reaches the children but not the siblings.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace hx::ui {
namespace {

constexpr Color heldTint{0.74f, 0.7f, 0.68f, 1};
constexpr float heldScale = 0.95f;
constexpr Color idleTint{0.62f, 0.6f, 0.58f, 0.7f};
/// Under the mouse a button rises a little towards it, in a glow of gaslight.
constexpr float hoverScale = 1.05f;
constexpr Color hoverGlow{0.95f, 0.8f, 0.45f, 0.85f};
constexpr float hoverGlowReach = 0.6f;

void glowBehind(Painter& painter) {
    static const std::shared_ptr<Texture> glow = Texture::load("ui/glow");
    const Area area = painter.placement.area;
    // The smaller side sets the reach: a 200 by 50 button glows 30 units beyond each edge.
    const Vec2 reach = Vec2(std::min(area.size().x, area.size().y) * hoverGlowReach);
    painter.quad(glow.get(), {area.min - reach, area.max + reach}, unitArea, hoverGlow);
}

// Not being interactable outweighs being held, and being held outweighs the mouse. It runs before
// the object's graphics are painted, so they and the children take on the change.
void showState(const Control& control, Painter& painter) {
    if (!control.interactable) {
        painter.tint *= idleTint;
    } else if (control.sinks && control.isHeld()) {
        Placement& placement = painter.placement;
        // Moves the origin so that the scaling is about the centre, not the pivot: with the centre
        // at 100, the origin shifts by 5 and 5 + 95 is 100 again. It has to come before the axes
        // are scaled, because toScreen uses them.
        placement.origin = placement.toScreen(placement.area.center() * (1 - heldScale));
        placement.axes *= heldScale;
        painter.tint *= heldTint;
    } else if (control.sinks && control.isHovered()) {
        glowBehind(painter);
        Placement& placement = painter.placement;
        placement.origin = placement.toScreen(placement.area.center() * (1 - hoverScale));
        placement.axes *= hoverScale;
    }
}

void maskWith(const Image& image, Painter& painter) {
    if (!image.texture()) {
        const Placement& placement = painter.placement;
        // Without a texture the mask is a plain rectangle, so narrowing the clip does the work.
        painter.clip = painter.clip.overlap(
            Placement{image.coveredArea(placement), placement.axes, placement.origin}.screenBounds());
        return;
    }
    painter.mask = image.texture().get();
    // A copy, because the children replace painter.placement while the mask stays where its own
    // object lies.
    painter.maskPlacement = painter.placement;
    painter.maskPlacement.area = image.coveredArea(painter.placement);
}

void paintTree(const SceneObject& object, Painter painter) {
    painter.placement = placementOf(object, painter.placement);
    // Opacities multiply on the way down: a group at 0.5 inside another at 0.5 shows at 0.25.
    if (const auto* group = object.get<Group>(); group && group->enabled()) painter.tint.a *= group->alpha;
    // Ends the whole branch, since the children inherit both the opacity and the flattened axes.
    if (painter.tint.a <= 0 || determinant(painter.placement.axes) == 0) return;
    if (const auto* control = object.get<Control>()) showState(*control, painter);

    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        // A mask is not painted itself. It acts on the graphics that follow it in component order
        // and on the children, not on graphics before it.
        if (const auto* image = dynamic_cast<Image*>(graphic); image && image->isMask) {
            maskWith(*image, painter);
        } else if (graphic->color.a > 0) {
            graphic->paint(painter);
        }
    }

    // Applied after the object's own graphics, so it cuts the children only.
    if (object.get<Clip>()) painter.clip = painter.clip.overlap(painter.placement.screenBounds());
    if (painter.clip.empty()) return;
    for (const auto& child : object.children()) {
        // A nested canvas is left out here because buildDrawList starts from each canvas in
        // Canvas::sorted() by itself.
        if (child->activeSelf() && !child->get<Canvas>()) paintTree(*child, painter);
    }
}

}  // namespace

void buildDrawList(DrawList& list) {
    // A picture drawn in rectangles takes a batch for each, from its second frame on: room is made at once.
    constexpr size_t keptBatches = 256;
    if (list.batches.capacity() < keptBatches) list.batches.reserve(keptBatches);
    if (list.hidden.capacity() < DrawList::mostHidden) list.hidden.reserve(DrawList::mostHidden);
    list.vertices.clear();
    list.batches.clear();
    list.hidden.clear();
    // Trimming may destroy atlas pages, and batches point at textures without owning them, so it
    // happens after the old batches are gone and before new ones are made.
    GlyphAtlas::shared().trim();
    for (const Canvas* canvas : Canvas::sorted()) {
        Painter painter(list);
        painter.canvasScale = canvas->scaleFactor();
        painter.clip = {{0, 0}, Screen::size()};
        paintTree(canvas->object(), painter);
    }
}

}  // namespace hx::ui
