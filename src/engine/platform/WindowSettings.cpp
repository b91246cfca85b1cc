#include "engine/platform/WindowSettings.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {
namespace {

/// The whole of `text` as a number, or nothing.
std::optional<int> numberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool fits(int side) {
    return side >= WindowSettings::smallestSide && side <= WindowSettings::largestSide;
}

/// Splits a line at its spaces.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < line.size();) {
        const size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

WindowSettings WindowSettings::parse(std::string_view text) {
    WindowSettings settings;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty()) continue;

        if (words[0] == "size" && words.size() == 3) {
            const auto width = numberIn(words[1]), height = numberIn(words[2]);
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
    if (size) text += fmt::format("size {} {}\n", size->x, size->y);
    text += fmt::format("fullscreen {}\n", fullscreen ? 1 : 0);
    return text;
}

WindowSettings WindowSettings::read(const std::filesystem::path& file) {
    // Far more than the two lines, and so not this file.
    constexpr size_t largestFile = 4096;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    if (std::filesystem::file_size(file, error) > largestFile || error) {
        Log::warning("{} is not the window's settings, and is left unread", file.string());
        return {};
    }
    const std::optional<Bytes> bytes = readFile(file);
    if (!bytes) return {};
    return parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

bool WindowSettings::write(const std::filesystem::path& file) const {
    const std::string text = format();
    if (writeFileSafely(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()})) return true;
    Log::warning("Cannot keep the window's settings in {}", file.string());
    return false;
}

}  // namespace hx
