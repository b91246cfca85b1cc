#include "engine/ui/Text.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Settings.h"

namespace hx::ui {
namespace {

HX_COMPONENT("text", Text);

/// One layer of lettering: shadow, outline or face.
struct Layer {
    Color color;
    Vec2 offset;
    float outline = 0;
};

/// Pixels to a unit at which to draw the glyphs: the canvas's, or a multiple for lettering that is scaled up. In coarse
/// steps, so that a pulsing label does not fill the atlas.
float glyphScale(const Painter& painter, float fontSize) {
    const float zoom = length(painter.placement.axes[1]) / painter.canvasScale;
    return std::min(painter.canvasScale * std::max(1.0f, std::ceil(zoom - 0.25f)), GlyphAtlas::largestSize / fontSize);
}

void paintLayer(Painter& painter, const TextLayout& layout, const Layer& layer) {
    if (layer.color.a <= 0) return;
    const Placement& placement = painter.placement;
    const float scale = glyphScale(painter, layout.fontSize);
    const bool pixelForPixel = placement.axes == glm::mat2(scale);
    for (const auto& [glyph, position] : layout.glyphs) {
        const auto& entry = GlyphAtlas::shared().get(glyph, layout.fontSize * scale, layer.outline * scale);
        Vec2 pen = placement.area.min + position + layer.offset;
        if (pixelForPixel) pen = (glm::round(placement.toScreen(pen)) - placement.origin) / scale;
        painter.quad(entry.texture, {pen + entry.area.min / scale, pen + entry.area.max / scale}, entry.uv,
                     layer.color);
    }
}

}  // namespace

const TextLayout& Text::layout() const {
    return layoutIn(placementOf(&object()).area.size());
}

const TextLayout& Text::layoutIn(Vec2 box) const {
    const TextStyle& style = *this;
    if (box != cache_.box || style != cache_.style || text != cache_.text) {
        cache_.layout.set(text, style, box);
        cache_.text = text;
        cache_.style = style;
        cache_.box = box;
    }
    return cache_.layout;
}

void Text::paint(Painter& painter) {
    const TextLayout& set = layoutIn(painter.placement.area.size());
    if (set.glyphs.empty()) return;
    const float grown = outline.a > 0 ? outlineWidth : 0;
    // Shadow and outline fade faster than the face, or they would show through it.
    const Color fading(1, 1, 1, color.a * color.a * painter.tint.a);
    paintLayer(painter, set, {.color = shadow * fading, .offset = shadowOffset, .outline = grown});
    paintLayer(painter, set, {.color = outline * fading, .outline = grown});
    paintLayer(painter, set, {.color = color});
}

void Text::read(const Data& data) {
    Graphic::read(data);
    data.read("value", text);
    data.read("face", face, {"text", "display", "icon", "symbol"});
    if (data.has("icon")) {
        data.read("icon", text);
        face = Face::Icon;
    }
    data.read("size", fontSize);
    if (data.has("minSize")) minScale = data["minSize"].as<float>() / fontSize;
    readPoint(data, "align", align);
    data.read("lineSpacing", lineSpacing);
    data.read("tracking", tracking);
    data.read("wrap", wrap);
    data.read("capitals", capitals);
    data.read("shadow", shadow);
    data.read("shadowOffset", shadowOffset);
    data.read("outline", outline);
    data.read("outlineWidth", outlineWidth);
    // Laid out when first drawn; with room for it now, that frame takes nothing from the heap.
    cache_.text.reserve(text.size());
    cache_.layout.glyphs.reserve(text.size());
}

}  // namespace hx::ui
