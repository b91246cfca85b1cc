/*
 * Turns the window's size and mode into lines of text and back. `read` hands the file's text to
 * `parse`, which starts from the defaults and lets each good line replace one value, so a bad line
 * costs only itself. `write` stores what `format` makes and reports failure by its result.
 */
#include "engine/platform/WindowSettings.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsText.h"

namespace hx {
namespace {

/// The whole of `text` as a number, or nothing.
std::optional<int> numberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "900px" stops at the p and "99999999999" overflows an int, so both give nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool fits(int side) {
    return side >= WindowSettings::smallestSide && side <= WindowSettings::largestSide;
}

}  // namespace

WindowSettings WindowSettings::parse(std::string_view text) {
    WindowSettings settings;
    for (const auto& [line, words] : settingsLines(text)) {
        // Reads the first word unchecked, so `settingsLines` must give no line without words. Of
        // two good size lines the later one wins.
        if (words[0] == "size" && words.size() == 3) {
            const auto width = numberIn(words[1]), height = numberIn(words[2]);
            // "size 32 900" fails here, as 32 is below 64: it falls through to the warning, and a
            // size read earlier stays.
            if (width && height && fits(*width) && fits(*height)) {
                settings.size = glm::ivec2(*width, *height);
                continue;
            }
        } else if (words[0] == "fullscreen" && words.size() == 2 && (words[1] == "0" || words[1] == "1")) {
            settings.fullscreen = words[1] == "1";
            continue;
        }
        Log::warning("The window's settings have a line that is left out: {}", line);
    }
    return settings;
}

std::string WindowSettings::format() const {
    std::string text;
    // With no size the line is left out, and `parse` then gives none back.
    if (size) text += fmt::format("size {} {}\n", size->x, size->y);
    text += fmt::format("fullscreen {}\n", fullscreen ? 1 : 0);
    return text;
}

WindowSettings WindowSettings::read(const std::filesystem::path& file) {
    const std::optional<std::string> text = readSettingsText(file, "the window's settings");
    return text ? parse(*text) : WindowSettings{};
}

bool WindowSettings::write(const std::filesystem::path& file) const {
    const std::string text = format();
    if (writeFileSafely(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()})) return true;
    Log::warning("Cannot keep the window's settings in {}", file.string());
    return false;
}

}  // namespace hx
