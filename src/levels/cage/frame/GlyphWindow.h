#pragma once

#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// Glyphs on a strip seen through a window that a slider moves: a glyph shows only while it lies wholly inside the
/// window, and its blank, where there is one, shows in its place otherwise.
class GlyphWindow {
public:
    struct Setup {
        ElementList glyphs;
        ElementList blanks = {};  ///< One for each glyph, or none.
        /// Where each glyph stands along the strip, in the window's units.
        std::vector<float> positions;
        float glyphHalfWidth = 0;
        Ref<Element> slider;
        /// The window's centre is `from` with the slider at its start and `to` at its end.
        float from = 0;
        float to = 1;
        float halfWidth = 0.1f;
        /// Nothing shows while this is hidden (the glass that makes the window).
        Ref<Element> shownWhile = {};
    };

    explicit GlyphWindow(Setup setup);

    /// Glyphs `count` apart from `first` to `last`.
    static std::vector<float> evenly(int count, float first, float last);

    /// Shows and hides the glyphs for the slider where it is; on every event.
    void process() const;
    float centre() const;
    bool shows(int glyph) const;

private:
    Setup setup;
};

}  // namespace hx
