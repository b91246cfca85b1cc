/*
 * Fits a note's picture, its text and two ornaments into the panel. The layout is worked out
 * afresh in every late update, so it follows a new picture or panel size without being told. The
 * picture's size is found first, and the rest is placed from it.
 */
#include "frontend/NotePanelLayoutController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace hx {

HX_SCRIPT(NotePanelLayoutController);

void NotePanelLayoutController::read(const Data& data) {
    data.read("maxImageSize", maxImageSize);
    data.read("topPadding", topPadding);
    data.read("sidePading", sidePading);
    data.read("decoHeight", decoHeight);
    data.read("decoAspect", decoAspect);
}

void NotePanelLayoutController::onLateUpdate() {
    const Texture* picture = object().require<ui::Image>("NoteImage")->texture().get();
    const float aspect = picture ? static_cast<float>(picture->width()) / static_cast<float>(picture->height()) : 1;
    const Vec2 panel = rect().size();
    float width = panel.x - 2 * sidePading;
    float height = width / aspect;
    // Padding and picture together may take only this share of the panel. In a panel 1000 high
    // with a share of 0.5 and a padding of 20, a square picture of 500 shrinks to 480 both ways.
    if ((topPadding + height) / panel.y > maxImageSize) {
        height = maxImageSize * panel.y - topPadding;
        width = aspect * height;
    }

    const auto place = [this](std::string_view name, Vec2 position, Vec2 size) {
        auto* placed = object().require<ui::Rect>(name);
        placed->anchoredPosition = position;
        placed->sizeDelta = size;
    };
    // The ornaments are centred on the picture's side edges, in a strip right below it, and mirror
    // each other.
    const Vec2 deco((panel.x - width) / 2, -height - topPadding - decoHeight / 2);
    const Vec2 decoSize(decoHeight * decoAspect, decoHeight);
    place("NoteImage", {0, -topPadding}, {width, height});
    place("Text", {0, topPadding}, {width, panel.y - (height + 2 * topPadding) - decoHeight});
    place("Deco1", {-deco.x, deco.y}, decoSize);
    place("Deco2", deco, decoSize);
}

}  // namespace hx
