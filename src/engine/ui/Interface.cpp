/*
 * Finds the object that a touch lands on, and lists mistakes in the content of screens. A touch
 * tries the canvases from the back of their sorted list to the front, and goes down the tree of
 * each, children before their parent and later siblings before earlier ones, so the first hit is
 * the topmost. Placements are handed down on the way, which saves walking up to the root for each
 * object.
 */
#include "engine/ui/Interface.h"

#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace hx::ui {
namespace {

bool stopsTouches(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        if (!component->enabled()) return false;
        // A graphic with `blocks` off does not settle the matter: another component on the same
        // object may still stop the touch.
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->blocks;
        return dynamic_cast<const Control*>(component.get()) || dynamic_cast<const ScrollView*>(component.get());
    });
}

SceneObject* topmostAt(Vec2 pixel, SceneObject& object, const Placement& parent) {
    // This lets the touch through the whole branch, not just the group's own object.
    if (const auto* group = object.get<Group>(); group && group->enabled() && !group->blocks) return nullptr;
    const Placement placement = placementOf(object, parent);
    const Vec2 local = placement.toLocal(pixel);
    const bool inside = placement.area.contains(local);
    // Without a clip the search goes on, as children may stick out of their parent's rectangle.
    if (!inside && object.get<Clip>()) return nullptr;
    for (int i = object.childCount() - 1; i >= 0; --i) {
        SceneObject& child = *object.child(i);
        // Canvases have their own turn in `raycast`, in sorted order.
        if (!child.activeSelf() || child.get<Canvas>()) continue;
        if (SceneObject* hit = topmostAt(pixel, child, placement)) return hit;
    }
    // A picture that bleeds can be hit outside the object's rectangle.
    const Image* image = object.get<Image>();
    const bool covered = inside || (image && image->enabled() && image->coveredArea(placement).contains(local));
    return covered && stopsTouches(object) ? &object : nullptr;
}

}  // namespace

SceneObject* raycast(Vec2 pixel) {
    const auto& canvases = Canvas::sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // An empty parent placement will do, because `placementOf` ignores the parent of a canvas.
        if (SceneObject* hit = topmostAt(pixel, (*canvas)->object(), {})) return hit;
    }
    return nullptr;
}

std::vector<std::string> findProblems(SceneObject& root) {
    std::vector<std::string> problems;
    const auto report = [&](const Component& where, std::string_view what, std::string_view detail) {
        problems.push_back(fmt::format("{}: {} '{}'", where.object().path(), what, detail));
    };
    root.forEach<Control>([&](const Control& control) {
        for (const std::string& call : control.event().calls) {
            if (!Actions::knows(Actions::nameIn(call))) report(control, "unknown action", call);
        }
    });
    root.forEach<Image>([&](const Image& image) {
        if (!image.picture().empty() && !Texture::exists(image.picture())) report(image, "no picture", image.picture());
    });
    root.forEach<Text>([&](const Text& text) {
        if (text.overflows()) report(text, "no room for", text.text);
        if (text.missesGlyphs()) report(text, "a glyph is missing in", text.text);
    });
    return problems;
}

}  // namespace hx::ui
