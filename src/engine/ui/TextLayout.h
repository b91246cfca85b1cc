#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace hx::ui {

/// A character that a face lacks is taken from the next that has it.
enum class Face : uint8_t { Text, Display, Icon, Symbol };

struct Glyph {
    Face face = Face::Text;
    /// 0 when no face has the character.
    uint32_t index = 0;
};

/// All that decides where the glyphs of a text go.
struct TextStyle {
    Face face = Face::Text;
    float fontSize = 32;
    /// A text that does not fit shrinks, down to this share of `fontSize`.
    float minScale = 0.6f;
    /// Where the text sits in its rectangle: (0, 1) is the top left.
    Vec2 align{0.5f};
    float lineSpacing = 1;
    /// Added between letters, as a share of the size.
    float tracking = 0;
    bool wrap = true;
    bool capitals = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box. It is the same on every screen.
struct TextLayout {
    struct Placed {
        Glyph glyph;
        /// On the baseline, from the bottom left of the box.
        Vec2 position;
    };

    std::vector<Placed> glyphs;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    Vec2 extent;
    bool overflows = false;
    bool missesGlyphs = false;

    /// `text` is UTF-8, or in the icon face the name of one icon.
    void set(std::string_view text, const TextStyle& style, Vec2 box);
};

}  // namespace hx::ui
