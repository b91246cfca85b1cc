#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Texture.h"
#include "engine/ui/Area.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"

namespace hx::ui {

/// Textures that hold every glyph at each size in which it has been on the screen.
class GlyphAtlas {
public:
    /// Larger lettering is drawn at this size and stretched.
    static constexpr float largestSize = 400;
    /// The texels of a page a side: a glyph larger than that has a page of its own.
    static constexpr int pageSize = 512;

    struct Entry {
        /// Null for a glyph without ink.
        const Texture* texture = nullptr;
        Area uv;
        /// In pixels from the pen.
        Area area;
    };

    static GlyphAtlas& shared();

    GlyphAtlas();
    /// Size and outline are in pixels. A glyph seen for the first time is drawn into the atlas on the spot, without
    /// taking memory from the heap until the atlas holds thousands.
    Entry get(Glyph glyph, float size, float outline);
    /// Starts afresh once the sizes of earlier windows have piled up. Only between frames.
    void trim();

private:
    Entry store(const GlyphBitmap& bitmap);
    glm::ivec2 reserve(glm::ivec2 size);

    /// By key, kept sorted.
    std::vector<std::pair<uint64_t, Entry>> entries_;
    GlyphBitmap drawn_;
    std::vector<std::unique_ptr<Texture>> pages_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace hx::ui
