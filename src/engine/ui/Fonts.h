#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace hx::ui {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    glm::ivec2 size;
    /// From the pen to the bottom left corner.
    glm::ivec2 offset;
    std::vector<uint8_t> coverage;
};

/// The faces among the assets. Lengths are shares of the font size. A missing font throws AssetError.
struct Fonts {
    static Glyph find(char32_t character, Face face);
    /// Underscores in the name do not matter.
    static Glyph findIcon(std::string_view name);

    static float advance(Glyph glyph);
    static float kerning(Glyph left, Glyph right);
    static float capHeight(Face face);
    /// The middle of the glyph's ink, from the pen.
    static Vec2 center(Glyph glyph);

    /// At so many pixels to the em, grown all round by `outline` pixels. Reuses the bitmap's memory.
    static void render(Glyph glyph, float pixelSize, float outline, GlyphBitmap& into);
};

}  // namespace hx::ui
