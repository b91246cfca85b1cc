/*
 * Turns UTF-8 text into outlines with FreeType. `glyphOutline` decodes the text, picks a font for
 * each character and lets one `Tracer` follow the glyphs, with FreeType calling its static
 * functions for each move, line and curve. The contours gather in ems along one baseline as the
 * pen advances. They are centred and scaled only at the end, when the extent of the whole text is
 * known.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include "engine/shapes/Outline.h"
#include "engine/shapes/Shapes.h"

namespace hx {
namespace {

struct FontFile {
    std::string_view name;
    const char* path;
};

constexpr std::array fontFiles{
    FontFile{"serif", "/usr/share/fonts/truetype/fonts-oldstandard/OldStandard-Bold.ttf"},
    FontFile{"symbol", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"},
    FontFile{"icon", "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"},
};
constexpr char32_t firstSymbol = 0x2190;
constexpr char32_t firstIcon = 0xf000;
constexpr char32_t lastIcon = 0xf8ff;
constexpr float numeralHeight = 0.71f;  // of the em
constexpr float curvePiece = 0.07f;     // of the em
constexpr float emboldening = 0.022f;   // of the em; hairlines would vanish at the size of a dial's numerals

// The library and each face are opened on first use and then kept. The face is shared between
// calls, and loading a character replaces the glyph it held before.
FT_Face faceNamed(std::string_view name) {
    static FT_Library library = nullptr;
    static std::array<FT_Face, fontFiles.size()> faces{};
    const auto file = std::ranges::find(fontFiles, name, &FontFile::name);
    if (file == fontFiles.end()) throw ShapeError("expected the font serif, symbol or icon");
    FT_Face& face = faces[static_cast<size_t>(file - fontFiles.begin())];
    if (!library) FT_Init_FreeType(&library);
    if (!face && FT_New_Face(library, file->path, 0, &face))
        throw ShapeError(std::string("cannot open the font ") + file->path);
    return face;
}

std::string_view fontFor(char32_t character) {
    // Icons are tested first because they also lie above `firstSymbol`. An arrow, 0x2192, gets the
    // symbol font, as does a character beyond `lastIcon`.
    if (character >= firstIcon && character <= lastIcon) return "icon";
    return character < firstSymbol ? "serif" : "symbol";
}

std::u32string decoded(std::string_view utf8) {
    std::u32string text;
    // The leading one bits tell a byte's part: none for ASCII, one for a continuation, more for
    // the start of a sequence. The bytes E2 86 92 give 0x2, then 0x86, then 0x2192.
    for (const char each : utf8) {
        const auto byte = static_cast<unsigned char>(each);
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !text.empty())
            text.back() = text.back() << 6 | (byte & 0x3f);
        else
            text.push_back(byte & (0x7f >> leadingOnes));
    }
    return text;
}

/// Follows glyph outlines, in ems, along a line of text.
struct Tracer {
    Outline contours;
    float penX = 0;
    float em = 1;

    glm::vec2 place(const FT_Vector* point) const { return glm::vec2(point->x, point->y) / em + glm::vec2(penX, 0); }

    // Serves as the line, quadratic and cubic callback, with one, two or three points. The pack
    // stands before `self`, where it cannot be deduced, so `trace` spells the types out.
    template <class... Points>
    static int continueTo(Points... points, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        const std::vector<glm::vec2> controls{tracer.place(points)...};
        const float length = glm::distance(tracer.contours.back().back(), controls.back());
        // A curve gets more steps the longer its chord is, up to 4: a chord of 0.15 em gives 0.15
        // / 0.07 = 2.1, cut to 2, plus 1, so 3 steps.
        const int steps = controls.size() == 1 ? 1 : std::clamp(static_cast<int>(length / curvePiece) + 1, 1, 4);
        appendCurve(tracer.contours.back(), controls, steps);
        return 0;
    }

    static int moveTo(const FT_Vector* point, void* self) {
        auto& tracer = *static_cast<Tracer*>(self);
        tracer.contours.push_back({tracer.place(point)});
        return 0;
    }

    void trace(char32_t character, std::string_view font) {
        FT_Face face = faceNamed(font);
        // Glyph index 0 means that the font lacks the character. Without scaling, coordinates stay
        // in font units, which `place` divides by `em`.
        if (!FT_Get_Char_Index(face, character) || FT_Load_Char(face, character, FT_LOAD_NO_SCALE))
            throw ShapeError("expected a character that the " + std::string(font) + " font has");
        // Set anew for each glyph, since fonts may differ in units per em. `penX` is kept in ems,
        // so characters of several fonts can share a line.
        em = face->units_per_EM;
        if (font != "icon") FT_Outline_Embolden(&face->glyph->outline, std::lround(emboldening * em));
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            moveTo, continueTo<Point>, continueTo<Point, Point>, continueTo<Point, Point, Point>, 0, 0};
        FT_Outline_Decompose(&face->glyph->outline, &steps, this);
        penX += static_cast<float>(face->glyph->advance.x) / em;
    }
};

}  // namespace

Outline glyphOutline(std::string_view utf8, std::string_view font, float size) {
    const std::u32string text = decoded(utf8);
    Tracer tracer;
    for (const char32_t character : text) tracer.trace(character, font.empty() ? fontFor(character) : font);

    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high = -low;
    for (const Contour& contour : tracer.contours) {
        for (const glm::vec2& point : contour) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // A lone symbol is scaled by its longer side. Other text is scaled by the fixed numeral
    // height, not its own bounds, so its letters do not change its scale: size 1 gives a factor of
    // 1 / 0.71, about 1.41. Text without contours, such as a space, leaves no points to scale.
    const bool isSymbol = text.size() == 1 && text[0] >= firstSymbol;
    const float scale = size / (isSymbol ? std::max(high.x - low.x, high.y - low.y) : numeralHeight);
    for (Contour& contour : tracer.contours)
        for (glm::vec2& point : contour) point = (point - (low + high) / 2.0f) * scale;
    return tracer.contours;
}

}  // namespace hx
