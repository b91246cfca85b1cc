/*
 * Compares each glyph's span on the strip with the window's span and shows or hides the glyph and
 * its blank to match. The constructor makes the lists agree in length, so that process can index
 * them by one rank. The window's place is worked out anew from the slider on each call, so there
 * is no stored result to keep in step.
 */
#include "levels/cage/frame/GlyphWindow.h"

#include "engine/core/Log.h"

namespace hx {

GlyphWindow::GlyphWindow(Setup setup) : setup(std::move(setup)) {
    const GlyphWindow::Setup& s = this->setup;
    if (s.positions.size() != s.glyphs.size() || (!s.blanks.empty() && s.blanks.size() != s.glyphs.size())) {
        Log::error("A glyph window has {} glyphs, {} places and {} blanks", s.glyphs.size(), s.positions.size(),
                   s.blanks.size());
        // An added place is infinite and fails the right-hand test in shows, so that a glyph
        // without a place stays hidden.
        this->setup.positions.resize(s.glyphs.size(), infinity);
        this->setup.blanks.clear();
    }
}

std::vector<float> GlyphWindow::evenly(int count, float first, float last) {
    std::vector<float> places;
    for (int i = 0; i < count; ++i)
        places.push_back(count < 2 ? first : lerp(first, last, float(i) / float(count - 1)));
    // Five places from 0 to 1 are 0, 0.25, 0.5, 0.75 and 1; a lone one takes `first`, as count - 1
    // would be a division by zero.
    return places;
}

float GlyphWindow::centre() const {
    return lerp(setup.from, setup.to, setup.slider->current);
}

bool GlyphWindow::shows(int glyph) const {
    if (setup.shownWhile && !setup.shownWhile->visible) return false;
    const float place = setup.positions.at(glyph);
    const float middle = centre();
    // With the centre at 0.5, a half width of 0.1 and a glyph half width of 0.03, places between
    // 0.43 and 0.57 show.
    return place - setup.glyphHalfWidth > middle - setup.halfWidth &&
           place + setup.glyphHalfWidth < middle + setup.halfWidth;
}

void GlyphWindow::process() const {
    for (size_t i = 0; i < setup.glyphs.size(); ++i) {
        const bool shown = shows(static_cast<int>(i));
        if (setup.glyphs[i]->visible != shown) LevelBase::setVisible(setup.glyphs[i], shown);
        if (!setup.blanks.empty() && setup.blanks[i]->visible == shown) LevelBase::setVisible(setup.blanks[i], !shown);
    }
}

}  // namespace hx
