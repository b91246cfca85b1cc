/*
 * Turns UTF-8 text into glyphs placed in a box, wrapping it into rows and shrinking it until it
 * fits or reaches its smallest size. The text is first shaped into letters measured in ems, so
 * that a smaller size needs new row breaks but no new glyph lookups. Rows are spans into the
 * vector of letters, which must stay unchanged until place() has walked them. An icon's name
 * bypasses all this and yields one glyph.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <span>

#include "engine/ui/Fonts.h"

namespace hx::ui {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr float lineHeight = 1.25f;
constexpr float shrinkStep = 0.96f;
// Forgives the rounding from dividing by the font size and multiplying back.
constexpr float slack = 0.01f;

/// Lengths are in ems.
struct Letter {
    char32_t character;
    Glyph glyph;
    // Includes the tracking and the kerning towards the next letter.
    float advance = 0;
};

struct Row {
    std::span<const Letter> letters;
    float width;
};

/// Takes one character off the front. Broken sequences read as the replacement character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length; a single one marks a stray continuation byte.
    // For C3 A9 the length is 2, and 3 << 6 | 0x29 makes 0xE9, "é".
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong is left in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

/// For the Latin and Cyrillic alphabets, whatever the locale.
char32_t capital(char32_t c) {
    // The division sign lies among the Latin letters and would turn into a multiplication sign.
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷') || (c >= U'а' && c <= U'я')) return c - 0x20;
    if (c >= U'ѐ' && c <= U'џ') return c - 0x50;
    if (c == U'ß') return U'ẞ';
    return c == U'œ' ? U'Œ' : c;
}

void shape(std::string_view text, const TextStyle& style, std::vector<Letter>& letters) {
    letters.clear();
    while (!text.empty()) {
        char32_t character = takeCharacter(text);
        if (character == U'\r') continue;
        if (character == U'\t') character = U' ';
        if (style.capitals) character = capital(character);
        // A line break is looked up as a space but keeps its character, by which takeRow() ends
        // the row.
        const Glyph glyph = Fonts::find(character == U'\n' ? U' ' : character, style.face);
        if (!letters.empty()) letters.back().advance += Fonts::kerning(letters.back().glyph, glyph);
        letters.push_back({character, glyph, Fonts::advance(glyph) + style.tracking});
    }
}

/// Takes as many whole words off the front as fit, and at least one.
Row takeRow(std::span<const Letter>& letters, float room, float tracking) {
    Row row{{}, 0};
    size_t taken = 0;
    float pen = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') {
            taken = i + 1;
            break;
        }
        pen += letters[i].advance;
        if (character == U' ') {
            // Spaces are taken with the row but widen it only when another word follows.
            taken = i + 1;
            continue;
        }
        // The row must already hold a word, so one that is too long stays whole instead of looping
        // for ever. With letters of 0.5 and room for 1.2, "to be" breaks after "to".
        if (pen - tracking > room && !row.letters.empty()) break;
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].character : U' ';
        if (next == U' ' || next == U'\n' || character == U'-') {
            row = {letters.first(i + 1), pen - tracking};
            taken = i + 1;
        }
    }
    letters = letters.subspan(taken);
    return row;
}

/// Returns the extent of the block in ems.
Vec2 breakRows(std::span<const Letter> letters, const TextStyle& style, float room, std::vector<Row>& rows) {
    rows.clear();
    float widest = 0;
    while (!letters.empty()) {
        rows.push_back(takeRow(letters, style.wrap ? room : infinity, style.tracking));
        widest = std::max(widest, rows.back().width);
    }
    // The first row is one em high and later ones add the line height: three rows make 1 + 2 *
    // 1.25 = 3.5.
    return {widest, 1 + static_cast<float>(rows.size() - 1) * lineHeight * style.lineSpacing};
}

void setIcon(TextLayout& layout, std::string_view name, const TextStyle& style, Vec2 box) {
    const Glyph icon = Fonts::findIcon(name);
    layout.lineCount = 1;
    layout.extent = Vec2(style.fontSize);
    layout.missesGlyphs = icon.index == 0;
    const Vec2 middle = (box - layout.extent) * style.align + layout.extent / 2.0f;
    layout.glyphs.push_back({icon, middle - Fonts::center(icon) * style.fontSize});
}

void place(TextLayout& layout, const std::vector<Row>& rows, const TextStyle& style, Vec2 box) {
    const float size = layout.fontSize;
    const float top = (box.y - layout.extent.y) * style.align.y + layout.extent.y;
    // Capitals sit in the middle of their em, which is what the eye takes for centred.
    float baseline = top - size * (1 + Fonts::capHeight(style.face)) / 2;
    for (const Row& row : rows) {
        float pen = (box.x - row.width * size) * style.align.x;
        for (const Letter& letter : row.letters) {
            if (letter.character != U' ') layout.glyphs.push_back({letter.glyph, {pen, baseline}});
            // Characters that were broken in the input count as missing too.
            layout.missesGlyphs |= letter.glyph.index == 0 || letter.character == replacement;
            pen += letter.advance * size;
        }
        baseline -= size * lineHeight * style.lineSpacing;
    }
}

}  // namespace

void TextLayout::set(std::string_view text, const TextStyle& style, Vec2 box) {
    // The emptied vector is moved through the reset below, so it keeps its memory while the other
    // fields return to their defaults.
    glyphs.clear();
    *this = {.glyphs = std::move(glyphs), .fontSize = style.fontSize};
    if (text.empty() || fontSize <= 0) return;
    if (style.face == Face::Icon) return setIcon(*this, text, style, box);

    // Kept, so that a counter that changes every step allocates nothing.
    static std::vector<Letter> letters;
    static std::vector<Row> rows;
    shape(text, style, letters);
    const float smallest = std::max(style.fontSize * style.minScale, 1.0f);
    while (true) {
        // Rows are broken anew at each size, since the room in ems grows: a box of 320 holds 10
        // ems at size 32 and about 10.4 at 30.72.
        extent = breakRows(letters, style, box.x / fontSize, rows) * fontSize;
        overflows = extent.x > box.x + slack || extent.y > box.y + slack;
        if (!overflows || fontSize <= smallest) break;
        fontSize = std::max(fontSize * shrinkStep, smallest);
    }
    lineCount = static_cast<int>(rows.size());
    place(*this, rows, style, box);
}

}  // namespace hx::ui
