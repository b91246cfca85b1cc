/*
 * Writes clues as lines of seven fields parted by tabs, and reads such lines back. Texts are
 * escaped so that no raw tab or line break is left inside a field, which lets read() split first
 * and undo the escapes afterwards. Each line repeats its object's path, and neighbouring lines
 * with the same path are gathered into one object again. An object without clues therefore leaves
 * no trace in the text.
 */
#include "engine/scene/DrawnClues.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Data.h"

namespace hx {
namespace {

constexpr char separator = '\t';
constexpr int fields = 7;

std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        // The backslash is escaped as well, or a text holding a backslash and a t would come back
        // as a tab.
        if (letter == '\\' || letter == separator || letter == '\n') {
            result += '\\';
            result += letter == separator ? 't' : letter == '\n' ? 'n' : '\\';
        } else {
            result += letter;
        }
    }
    return result;
}

std::string unescaped(std::string_view text, int line) {
    std::string result;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            result += text[k];
            continue;
        }
        // Steps onto the letter after the backslash; there must be one.
        if (++k == text.size()) throw DataError(fmt::format("line {}: a text ends in '\\'", line));
        // Any letter but t and n stands for itself, which turns a doubled backslash back into one.
        result += text[k] == 't' ? separator : text[k] == 'n' ? '\n' : text[k];
    }
    return result;
}

template <int count>
glm::vec<count, float> numbersOf(std::string_view text, int line) {
    glm::vec<count, float> place;
    const char* next = text.data();
    const char* end = text.data() + text.size();
    for (int axis = 0; axis < count; ++axis) {
        while (next < end && *next == ' ') ++next;
        // from_chars does not skip spaces itself, hence the loop above.
        const auto [stop, error] = std::from_chars(next, end, place[axis]);
        if (error != std::errc()) throw DataError(fmt::format("line {}: expected {} numbers", line, count));
        next = stop;
    }
    // Nothing may follow the last number: for three numbers, "1 2 3" is read, while "1 2 3 4" and
    // "1 2 3 " throw.
    if (next != end) throw DataError(fmt::format("line {}: expected {} numbers", line, count));
    return place;
}

}  // namespace

std::string DrawnClues::write() const {
    std::string text;
    for (const Object& object : objects) {
        for (const Clue& clue : object.clues) {
            // The order of the fields must match the indices that read() uses.
            text +=
                fmt::format("{}\t{}\t{}\t{} {} {}\t{}\t{} {} {}\t{} {} {}\n", escaped(object.path), escaped(clue.kind),
                            escaped(clue.value), clue.at.x, clue.at.y, clue.at.z, clue.size, clue.facing.x,
                            clue.facing.y, clue.facing.z, clue.seenAt.x, clue.seenAt.y, clue.seenAt.z);
        }
    }
    return text;
}

DrawnClues DrawnClues::read(std::string_view text) {
    DrawnClues drawn;
    for (int line = 1; !text.empty(); ++line) {
        // The last line may lack its line break; the end of the text then closes it.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view rest = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        std::vector<std::string_view> parts;
        for (size_t tab; (tab = rest.find(separator)) != rest.npos; rest.remove_prefix(tab + 1))
            parts.push_back(rest.substr(0, tab));
        // What follows the last tab is a field too, so six tabs make seven fields. An empty line
        // makes one and is refused.
        parts.push_back(rest);
        if (parts.size() != fields) throw DataError(fmt::format("line {}: expected {} fields", line, fields));
        const std::string path = unescaped(parts[0], line);
        // Compares with the last object alone, so a path that returns after another one starts a
        // second entry.
        if (drawn.objects.empty() || drawn.objects.back().path != path) drawn.objects.push_back({path, {}});
        drawn.objects.back().clues.push_back({unescaped(parts[1], line), unescaped(parts[2], line),
                                              numbersOf<3>(parts[3], line), numbersOf<1>(parts[4], line).x,
                                              numbersOf<3>(parts[5], line), numbersOf<3>(parts[6], line)});
    }
    return drawn;
}

}  // namespace hx
