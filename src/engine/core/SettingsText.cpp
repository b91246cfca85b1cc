/*
 * Splits settings text into lines of words, and reads such text from a file under a size bound.
 */
#include "engine/core/SettingsText.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {

// The results are views into `text`, which must outlive them.
std::vector<SettingsLine> settingsLines(std::string_view text) {
    std::vector<SettingsLine> lines;
    for (size_t start = 0; start < text.size();) {
        // Without a final newline `find` gives npos; `min` turns that into the end of the text,
        // and the step past it ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        SettingsLine line{text.substr(start, end - start), {}};
        start = end + 1;
        for (size_t from = 0; from < line.text.size();) {
            const size_t to = std::min(line.text.find_first_of(" \t\r", from), line.text.size());
            // Separators in a row give empty stretches, which are skipped: "a  b" has two words.
            if (to > from) line.words.push_back(line.text.substr(from, to - from));
            from = to + 1;
        }
        if (!line.words.empty()) lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> readSettingsText(const std::filesystem::path& file, std::string_view what) {
    // Far more than a few lines, and so not this file.
    constexpr size_t largestFile = 4096;
    PlainFile opened(file, largestFile);
    const std::optional<Bytes> bytes = opened.readAll();
    if (bytes) return std::string(asText(*bytes));
    // A missing file is normal and stays silent.
    if (opened.problem() != Unread::Missing) {
        Log::warning("{} is not {}, and is left unread: {}", file.string(), what, describe(*opened.problem()));
    }
    return std::nullopt;
}

}  // namespace hx
