/*
 * Fits a rectangle to the usable screen area and lays out pages in a row. The two work together
 * through the static dirty flag: a changed area alters the space that the pages may fill, so the
 * scaler asks for a new layout.
 */
#include "frontend/behaviours/ScreenLayouts.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace hx {
namespace {

HX_SCRIPT(ScreenSafeAreaScaler);
HX_SCRIPT(ScreenSizedHorizontalLayout);

// In pixels.
constexpr float notchRise = 132;
// The whole loss of height: 132 at the lower bound and the other 102 at the upper one.
constexpr float notchLoss = 234;

}  // namespace

void ScreenSafeAreaScaler::read(const Data& data) {
    data.read("simulateNotch", simulateNotch);
}

void ScreenSafeAreaScaler::onUpdate() {
    // Nothing covers a window.
    ui::Area area{{0, 0}, Screen::columnSize()};
    if (simulateNotch) {
        area.min.y += notchRise;
        area.max.y += notchRise - notchLoss;
    }
    const auto* canvas = object().getInParents<ui::Canvas>();
    // The area is recorded only once applied, so without a canvas the next step tries again.
    if (area == lastSafeArea_ || !canvas) return;

    ScreenSizedHorizontalLayout::dirty = true;
    const Vec2 reference = canvas->reference;
    const Vec2 column = Screen::columnSize();
    // Converts pixels to canvas units. With a column 1920 high and a reference of 960, bounds of
    // 132 and 1818 become offsets of 66 and -51; an uncovered screen gives 0 and 0.
    rect().setOffsets(area.min * reference / column, area.max * reference / column - reference);
    lastSafeArea_ = area;
}

void ScreenSizedHorizontalLayout::onUpdate() {
    const auto* canvas = object().getInParents<ui::Canvas>();
    if ((Screen::size() == lastScreenSize_ && !dirty) || !canvas) return;
    lastScreenSize_ = Screen::size();
    dirty = false;

    const ui::Area window = ui::placementOf(object().parent()).area;
    const Vec2 pageSize(canvas->size().x, window.size().y);
    float width = 0;
    for (const auto& child : object().children()) {
        // Inactive children take up no room. Switching one on or off does not start a layout by
        // itself; dirty must be set.
        if (!child->activeSelf()) continue;
        ui::Rect* page = ui::Rect::of(child.get());
        // Places the page by its centre: pages 400 wide land at 200, 600 and 1000, and the row
        // becomes 1200 wide.
        page->anchoredPosition = {width + pageSize.x / 2, 0};
        page->sizeDelta = pageSize;
        width += pageSize.x;
    }
    rect().sizeDelta = {width, pageSize.y};
    // Only y is set, so a row that has been scrolled sideways keeps its place.
    rect().anchoredPosition.y = window.min.y;
}

}  // namespace hx
