#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace hx::ui {
namespace {

/// A screen's lettering mostly fits a page: in software the device keeps each whole, cleared as it is made, whatever of
/// it holds glyphs.
constexpr int pageSize = GlyphAtlas::pageSize;
/// Four megabytes of them.
constexpr size_t mostPages = 16;
/// Clear texels around a glyph, so that its edge stays smooth when it is turned or scaled.
constexpr int border = 2;
constexpr float stepsPerPixel = 4;
/// Glyphs, and texels of the largest, for which room is made at once.
constexpr size_t usualGlyphs = 4096;
constexpr size_t usualCoverage = 256 * 256;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    // Never destroyed: textures are tracked, and the tracking may be gone first when the process ends.
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

GlyphAtlas::GlyphAtlas() {
    entries_.reserve(usualGlyphs);
    drawn_.coverage.reserve(usualCoverage);
}

GlyphAtlas::Entry GlyphAtlas::get(Glyph glyph, float size, float outline) {
    const auto sizeSteps = static_cast<uint16_t>(std::lround(size * stepsPerPixel));
    const auto outlineSteps = static_cast<uint8_t>(std::min(outline * stepsPerPixel, 255.0f));
    const uint64_t key = uint64_t{glyph.index} << 32 | uint64_t{sizeSteps} << 16 | uint64_t{outlineSteps} << 8 |
                         static_cast<uint64_t>(glyph.face);
    const auto place = std::ranges::lower_bound(entries_, key, {}, &std::pair<uint64_t, Entry>::first);
    if (place != entries_.end() && place->first == key) return place->second;
    Fonts::render(glyph, sizeSteps / stepsPerPixel, outlineSteps / stepsPerPixel, drawn_);
    return entries_.insert(place, {key, store(drawn_)})->second;
}

void GlyphAtlas::trim() {
    if (pages_.size() <= mostPages) return;
    entries_.clear();
    pages_.clear();
    cursor_ = {0, 0};
    shelfHeight_ = 0;
}

glm::ivec2 GlyphAtlas::reserve(glm::ivec2 size) {
    if (size.x > pageSize || size.y > pageSize) {
        // A glyph too large for a page has one of its own, and the next starts another.
        pages_.push_back(std::make_unique<Texture>(size.x, size.y, Texture::Coverage{}));
        cursor_ = {0, pageSize};
        shelfHeight_ = 0;
        return {0, 0};
    }
    if (cursor_.x + size.x > pageSize) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + size.y > pageSize) {
        pages_.push_back(std::make_unique<Texture>(pageSize, pageSize, Texture::Coverage{}));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    const glm::ivec2 corner = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return corner;
}

GlyphAtlas::Entry GlyphAtlas::store(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2 * border;
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 corner = reserve(size);
    Texture& page = *pages_.back();
    std::vector<uint8_t>& texels = page.editCoverage();
    const uint8_t* coverage = bitmap.coverage.data();
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        uint8_t* row = &texels[(corner.y + border + y) * page.width() + corner.x + border];
        std::copy_n(coverage, bitmap.size.x, row);
        coverage += bitmap.size.x;
    }
    const Vec2 offset = bitmap.offset - border, pageTexels(page.width(), page.height());
    return {&page, {Vec2(corner) / pageTexels, Vec2(corner + size) / pageTexels}, {offset, offset + Vec2(size)}};
}

}  // namespace hx::ui
