#include "engine/ui/Image.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Settings.h"

namespace hx::ui {
namespace {

HX_COMPONENT("image", Image);

Area fitted(const Area& area, Vec2 shape) {
    const Vec2 room = area.size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
    return {area.center() - half, area.center() + half};
}

/// Paints the part of `area` that lies in `shown`.
void paintCropped(Painter& painter, const Texture* texture, const Area& area, const Area& uv, const Area& shown,
                  Color color) {
    const Area part = area.overlap(shown);
    if (part.empty()) return;
    painter.quad(texture, part, {uv.at(area.shareOf(part.min)), uv.at(area.shareOf(part.max))}, color);
}

}  // namespace

void Image::setPicture(std::string_view name) {
    if (name == picture_ && !name.empty()) return;
    picture_ = name;
    texture_.reset();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    picture_ = texture ? texture->name() : "";
    texture_ = std::move(texture);
}

const std::shared_ptr<Texture>& Image::texture() const {
    if (!texture_ && !picture_.empty()) texture_ = Texture::load(picture_);
    return texture_;
}

Area Image::coveredArea(const Placement& placement) const {
    Area area = placement.area;
    if (!bleeds) return area;
    // A unit of slack, for the rounding of the layout.
    constexpr float reach = 1;
    const float left = Screen::columnLeft(), right = left + Screen::columnSize().x;
    const Area bounds = placement.screenBounds();
    const Vec2 screenMin = placement.toLocal({0, 0}), screenMax = placement.toLocal(Screen::size());
    if (bounds.min.x <= left + reach) area.min.x = std::min(area.min.x, screenMin.x);
    if (bounds.max.x >= right - reach) area.max.x = std::max(area.max.x, screenMax.x);
    return area;
}

void Image::paint(Painter& painter) {
    const Area area = coveredArea(painter.placement);
    // What is scrolled out of sight does not even load its picture.
    if (Placement{area, painter.placement.axes, painter.placement.origin}.screenBounds().overlap(painter.clip).empty())
        return;
    paintIn(painter, area);
}

void Image::paintIn(Painter& painter, Area area) const {
    const Texture* shownTexture = overrideTexture ? overrideTexture.get() : texture().get();
    if (keepAspect && shownTexture)
        area = fitted(area, Vec2(shownTexture->width(), shownTexture->height()) * uv.size());

    const float amount = clamp01(fillAmount);
    const Area shown{area.min, area.at(fill == Fill::Right ? Vec2(amount, 1) : Vec2(1, amount))};
    if (shownTexture && slice.low + slice.high != Vec2()) {
        paintSliced(painter, *shownTexture, area, shown);
    } else {
        paintCropped(painter, shownTexture, area, uv, shown, color);
    }
}

void Image::paintSliced(Painter& painter, const Texture& texture, const Area& area, const Area& shown) const {
    // Borders shrink, in proportion, where they would meet.
    const Vec2 room = area.size() / glm::max(slice.low + slice.high, Vec2(1));
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 uvPerUnit = density / Vec2(texture.width(), texture.height());
    const Vec2 cuts[]{area.min, area.min + slice.low * shrink, area.max - slice.high * shrink, area.max};
    const Vec2 uvCuts[]{uv.min, uv.min + slice.low * uvPerUnit, uv.max - slice.high * uvPerUnit, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at) {
                return Area{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            paintCropped(painter, &texture, cell(cuts), cell(uvCuts), shown, color);
        }
    }
}

void Image::read(const Data& data) {
    Graphic::read(data);
    data.read("picture", picture_);
    readInsets(data, "slice", slice);
    data.read("density", density);
    data.read("keepAspect", keepAspect);
    data.read("fill", fill, {"right", "up"});
    data.read("amount", fillAmount);
    data.read("mask", isMask);
    data.read("bleed", bleeds);
    if (data.has("uv")) {
        uv = readFourNumbers(data["uv"]);
        uv.max += uv.min;
    }
    // The picture's handle comes with the scene; its pixels still wait until it is first drawn.
    texture();
}

}  // namespace hx::ui
