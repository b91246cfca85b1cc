/*
 * Derives a canvas's scale and size from the screen's column, and sorts the canvases for drawing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx::ui {

HX_COMPONENT("canvas", Canvas);

float Canvas::scaleFactor() const {
    const Vec2 fit = Screen::columnSize() / reference;
    // The smaller ratio lets the reference fit both ways: a 1080 by 2400 column over 720 by 1280
    // gives 1.5, and size() is then 720 by 1600.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::size() const {
    return Screen::columnSize() / scaleFactor();
}

const std::vector<Canvas*>& Canvas::sorted() {
    static std::vector<Canvas*> canvases;
    canvases.clear();
    // Sorted by insertion, since a stable sort would allocate.
    for (Canvas* canvas : all()) {
        // The upper bound puts a canvas behind those of equal order, so ties keep the order of
        // all().
        canvases.insert(std::ranges::upper_bound(canvases, canvas->order, {}, &Canvas::order), canvas);
    }
    return canvases;
}

void Canvas::read(const Data& data) {
    data.read("reference", reference);
    data.read("order", order);
}

}  // namespace hx::ui
