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

/// What a draw costs the thread that hands it to the device, in pixels that the device's other threads fill.
constexpr float pixelsPerDraw = 4096;

/// The finest level of the picture's that the filter may read where it is drawn thus: the upper of the two that the
/// device blends, which is never finer than the nearest one that Mesa's software renderer takes alone. Drawn larger
/// than its texels, a picture is still taken to be read from its second level.
int levelRead(const Texture& texture, const Area& area, const Area& uv, const glm::mat2& axes) {
    const Vec2 texels = uv.size() * Vec2(texture.width(), texture.height());
    const Vec2 pixels = glm::abs(area.size() * Vec2(axes[0][0], axes[1][1]));
    const float perPixel = std::max(texels.x / pixels.x, texels.y / pixels.y);
    return perPixel > 1 ? static_cast<int>(std::floor(std::log2(perPixel))) + 1 : 1;
}

/// Paints the picture whole, but has it drawn only in the rectangles that may show something, and tells whether it
/// could: where no texel that is not wholly transparent can reach, a premultiplied picture blended over leaves the
/// pixels as they were. The triangles are those of the whole, so each pixel that is drawn is drawn as before. A turned,
/// masked or repeating picture, and one in which the rectangles would save less than their draws cost, is drawn whole.
bool paintTrimmed(Painter& painter, const Texture& texture, const Area& area, const Area& uv, const Area& shown,
                  Color color) {
    const Texture::Cells* cells = texture.cells();
    const Placement& placement = painter.placement;
    const glm::mat2& axes = placement.axes;
    if (!cells || painter.mask || texture.repeats || axes[0][1] != 0 || axes[1][0] != 0 || uv.empty() || area.empty() ||
        uv.overlap(unitArea) != uv) {
        return false;
    }
    const int level = levelRead(texture, area, uv, axes);
    if (level >= Texture::Cells::levels || cells->whole[level]) return false;
    const std::vector<Texture::Cells::Span>& spans = cells->spans[level];

    const glm::ivec2 size(texture.width(), texture.height());
    const Vec2 low = uv.min * Vec2(size), high = uv.max * Vec2(size);
    // Where a line between texels lies in the object's units: the same for both rectangles beside it. At the edges
    // of the picture the triangles alone decide which pixels are drawn, so the rectangles reach well beyond them: a
    // scissor along an edge that runs through the middle of pixels would cut off those that the triangles take.
    const auto at = [&](int cell, int axis) {
        const int texel = std::min(cell * Texture::Cells::texels, size[axis]);
        if (static_cast<float>(texel) <= low[axis]) return area.min[axis] - area.size()[axis];
        if (static_cast<float>(texel) >= high[axis]) return area.max[axis] + area.size()[axis];
        return area.min[axis] + area.size()[axis] * ((static_cast<float>(texel) - low[axis]) / (high - low)[axis]);
    };
    const Area part = area.overlap(shown);
    const auto pixelsIn = [&](const Area& local) {
        const Area inside = local.overlap(part);
        return inside.empty() ? 0.0f : std::abs(determinant(axes)) * inside.size().x * inside.size().y;
    };
    float drawn = 0;
    for (const Texture::Cells::Span& span : spans) {
        drawn += pixelsIn({{at(span.x0, 0), at(span.y0, 1)}, {at(span.x1, 0), at(span.y1, 1)}});
    }
    if (pixelsIn(part) - drawn < pixelsPerDraw * static_cast<float>(spans.size() - 1)) return false;
    painter.quadWithin(&texture, part, {uv.at(area.shareOf(part.min)), uv.at(area.shareOf(part.max))}, color,
                       [&](const auto& drawWithin) {
                           for (const Texture::Cells::Span& span : spans) {
                               drawWithin(Area{{at(span.x0, 0), at(span.y0, 1)}, {at(span.x1, 0), at(span.y1, 1)}});
                           }
                       });
    return true;
}

/// Tells the painter where the picture covers whole pixels with nothing but opaque texels, so that what lies under
/// them cannot show: upright, unmasked, not repeating and drawn without any transparency of its own. A pixel is taken
/// only where its centre lies a pixel or more inside such a rectangle, and so inside the triangles that draw it.
void noteHidden(Painter& painter, const Texture& texture, const Area& area, const Area& uv, const Area& shown,
                Color color) {
    const Texture::Cells* cells = texture.cells();
    const glm::mat2& axes = painter.placement.axes;
    if (!cells || painter.mask || texture.repeats || axes[0][1] != 0 || axes[1][0] != 0 || uv.empty() || area.empty() ||
        uv.overlap(unitArea) != uv || painter.opacityOf(color) != 255) {
        return;
    }
    const int level = levelRead(texture, area, uv, axes);
    if (level >= Texture::Cells::levels) return;
    const glm::ivec2 size(texture.width(), texture.height());
    const Vec2 low = uv.min * Vec2(size), high = uv.max * Vec2(size);
    const auto at = [&](int cell, int axis) {
        const float texel = std::clamp(static_cast<float>(cell * Texture::Cells::texels), low[axis], high[axis]);
        return area.min[axis] + area.size()[axis] * ((texel - low[axis]) / (high - low)[axis]);
    };
    const Area part = area.overlap(shown);
    for (const Texture::Cells::Span& span : cells->opaque[level]) {
        const Area local = Area{{at(span.x0, 0), at(span.y0, 1)}, {at(span.x1, 0), at(span.y1, 1)}}.overlap(part);
        if (local.empty()) continue;
        const Vec2 corner = painter.placement.toScreen(local.min), other = painter.placement.toScreen(local.max);
        const Area pixels{glm::ceil(glm::min(corner, other)) + 1.0f, glm::floor(glm::max(corner, other)) - 1.0f};
        if (!pixels.empty()) painter.hide(pixels);
    }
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
    if (texture_) texture_->keepCells();
}

const std::shared_ptr<Texture>& Image::texture() const {
    if (!texture_ && !picture_.empty()) {
        texture_ = Texture::load(picture_);
        texture_->keepCells();
    }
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
    } else if (!shownTexture || !paintTrimmed(painter, *shownTexture, area, uv, shown, color)) {
        paintCropped(painter, shownTexture, area, uv, shown, color);
    }
    if (shownTexture && slice.low + slice.high == Vec2()) noteHidden(painter, *shownTexture, area, uv, shown, color);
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
