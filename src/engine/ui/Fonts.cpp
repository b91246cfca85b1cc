/*
 * Wraps FreeType to find glyphs, measure them and draw them into coverage bitmaps. Font files are
 * loaded at first need and kept in memory, and open() puts another font in place of one that
 * cannot be read. Measurements are taken in unscaled font units and divided by the em, so they do
 * not depend on the size that render() last set on the shared face.
 */
#include "engine/ui/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx::ui {
namespace {

// open() uses the value of a Face as an index here, so the order has to match that enum.
constexpr std::array fontFiles{"fonts/text.ttf", "fonts/display.ttf", "fonts/icons.otf", "fonts/symbols.ttf"};
// FreeType counts lengths in 64ths of a pixel: 12.5 pixels are 800.
constexpr float subpixels = 64;

/// Owns the faces too.
FT_Library library() {
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw AssetError("cannot start the font library");
        return std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>(made, FT_Done_FreeType);
    }();
    return owner.get();
}

/// The face of that file, read once and held whole; null when the file is damaged.
FT_Face loaded(size_t index) {
    // Far larger than any of the game's fonts.
    constexpr std::uintmax_t largestFile = 64 << 20;
    static std::array<FT_Face, fontFiles.size()> faces{};
    static std::array<Bytes, fontFiles.size()> contents;
    static std::array<bool, fontFiles.size()> tried{};
    // Marked as tried before the attempt, so a damaged file is read and logged once and gives null
    // from then on.
    if (std::exchange(tried[index], true)) return faces[index];
    const std::string path = Assets::path(fontFiles[index]).string();
    if (auto content = readFile(path, largestFile)) {
        // FreeType reads from this memory without copying it, so the bytes have to stay in place
        // as long as the face lives.
        contents[index] = std::move(*content);
        if (FT_New_Memory_Face(library(), contents[index].data(), static_cast<FT_Long>(contents[index].size()), 0,
                               &faces[index])) {
            faces[index] = nullptr;
        }
    }
    if (!faces[index]) Log::error("The font {} cannot be read: another of the game's stands in for it", path);
    return faces[index];
}

FT_Face open(Face face) {
    if (FT_Face font = loaded(static_cast<size_t>(face))) return font;
    for (size_t other = 0; other < fontFiles.size(); ++other) {
        if (FT_Face font = loaded(other)) return font;
    }
    throw AssetError("none of the game's fonts can be read");
}

float inEms(FT_Face font, FT_Pos units) {
    return static_cast<float>(units) / font->units_per_EM;
}

// The result refers to the face's single glyph slot, which the next load on that face overwrites:
// take the values out before loading another glyph.
const FT_Glyph_Metrics& metrics(FT_Face font, uint32_t index) {
    FT_Load_Glyph(font, index, FT_LOAD_NO_SCALE);
    return font->glyph->metrics;
}

/// The display face has old-style figures by default, whose zero reads as a small o.
uint32_t liningFigure(char32_t digit) {
    static const auto figures = [] {
        constexpr std::array names{"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                   "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
        std::array<uint32_t, names.size()> indices{};
        // A name that the font lacks gives 0, and find() then goes on to the ordinary lookup.
        for (size_t i = 0; i < names.size(); ++i) indices[i] = FT_Get_Name_Index(open(Face::Display), names[i]);
        return indices;
    }();
    return figures[digit - U'0'];
}

std::string withoutUnderscores(std::string_view name) {
    std::string plain(name);
    std::erase(plain, '_');
    return plain;
}

void grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // If no stroker can be made, the glyph keeps its plain shape.
    if (FT_Stroker_New(library(), &stroker)) return;
    FT_Stroker_Set(stroker, std::lround(pixels * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, frees the old glyph and puts the grown one in its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

}  // namespace

Glyph Fonts::find(char32_t character, Face face) {
    if (face == Face::Display && character >= U'0' && character <= U'9' && liningFigure(character)) {
        return {face, liningFigure(character)};
    }
    // The wanted face comes first, then the others in a fixed order. An index means something only
    // in the face it came from, so both are returned together.
    for (Face candidate : {face, Face::Text, Face::Display, Face::Symbol, Face::Icon}) {
        if (const uint32_t index = FT_Get_Char_Index(open(candidate), character)) return {candidate, index};
    }
    // Index 0 is the font's own sign for a missing glyph.
    return {face, 0};
}

Glyph Fonts::findIcon(std::string_view name) {
    static const auto icons = [] {
        std::map<std::string, uint32_t> byName;
        FT_Face font = open(Face::Icon);
        std::array<char, 64> buffer{};
        // Starts at 1, because 0 stands for an icon that was not found.
        for (uint32_t index = 1; index < font->num_glyphs; ++index) {
            if (FT_Get_Glyph_Name(font, index, buffer.data(), buffer.size())) continue;
            // When two names are equal without their underscores, the one with the lower index
            // stays.
            byName.emplace(withoutUnderscores(buffer.data()), index);
        }
        return byName;
    }();
    const auto icon = icons.find(withoutUnderscores(name));
    return {Face::Icon, icon == icons.end() ? 0 : icon->second};
}

float Fonts::advance(Glyph glyph) {
    FT_Face font = open(glyph.face);
    FT_Fixed units = 0;
    FT_Get_Advance(font, glyph.index, FT_LOAD_NO_SCALE, &units);
    return inEms(font, units);
}

float Fonts::kerning(Glyph left, Glyph right) {
    // Kerning is defined between glyphs of one font, so a pair from two faces has none.
    if (left.face != right.face) return 0;
    FT_Face font = open(left.face);
    FT_Vector units{};
    FT_Get_Kerning(font, left.index, right.index, FT_KERNING_UNSCALED, &units);
    return inEms(font, units.x);
}

float Fonts::capHeight(Face face) {
    FT_Face font = open(face);
    // The top of a capital H above the baseline serves as the height of capitals.
    return inEms(font, metrics(font, FT_Get_Char_Index(font, 'H')).horiBearingY);
}

Vec2 Fonts::center(Glyph glyph) {
    FT_Face font = open(glyph.face);
    const FT_Glyph_Metrics& ink = metrics(font, glyph.index);
    // The vertical bearing is the top of the ink, hence the minus. With 1000 units to the em, left
    // 100, width 600, top 700 and height 700 give 0.4 and 0.35.
    return {inEms(font, ink.horiBearingX + ink.width / 2), inEms(font, ink.horiBearingY - ink.height / 2)};
}

void Fonts::render(Glyph glyph, float pixelSize, float outline, GlyphBitmap& into) {
    // Emptied first, so a failure further down leaves a bitmap without coverage, which
    // GlyphAtlas::store turns into an entry without a texture.
    into.size = into.offset = {0, 0};
    into.coverage.clear();
    FT_Face font = open(glyph.face);
    FT_Glyph shape = nullptr;
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dots per inch,
    // where a point is a pixel.
    if (FT_Set_Char_Size(font, 0, std::lround(pixelSize * subpixels), 0, 0) ||
        FT_Load_Glyph(font, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(font->glyph, &shape)) {
        return;
    }
    // The stroker works on outlines, so growing has to come before the conversion to a bitmap.
    if (outline > 0) grow(shape, outline);

    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        into.size = {drawn->bitmap.width, drawn->bitmap.rows};
        // FreeType gives the top edge above the baseline, while the offset wants the bottom: a top
        // of 10 with 12 rows gives -2.
        into.offset = {drawn->left, drawn->top - into.size.y};
        for (int y = 0; y < into.size.y; ++y) {
            // Rows in the buffer can be longer than the glyph is wide, so each is found by the
            // pitch and only its visible part is copied.
            const uint8_t* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
            into.coverage.insert(into.coverage.end(), row, row + into.size.x);
        }
    }
    // A successful conversion has already freed the outline and left the bitmap glyph in `shape`;
    // after a failure it is still the outline. Either way one glyph remains to be freed.
    FT_Done_Glyph(shape);
}

}  // namespace hx::ui
