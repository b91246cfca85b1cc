#include "network/TableSettings.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {
namespace {

std::optional<std::uint16_t> portIn(std::string_view text) {
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size() || port == 0 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < line.size();) {
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

TableSettings TableSettings::parse(std::string_view text) {
    TableSettings settings;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty() || words[0].starts_with('#')) continue;

        if (words.size() == 2) {
            const std::string_view name = words[0], value = words[1];
            if (name == "table" && (value == "true" || value == "false")) {
                settings.table = value == "true";
                continue;
            }
            if (name == "port" || name == "partnerPort") {
                if (const auto port = portIn(value)) {
                    (name == "port" ? settings.port : settings.partnerPort) = *port;
                    continue;
                }
            }
            if (name == "partnerAddress") {
                settings.partnerAddress = value;
                continue;
            }
        }
        Log::warning("The settings have a line that is left out: {}", line);
    }
    return settings;
}

TableSettings TableSettings::read(const std::filesystem::path& file) {
    constexpr size_t largestFile = 4096;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    if (std::filesystem::file_size(file, error) > largestFile || error) {
        Log::warning("{} is not the game's settings, and is left unread", file.string());
        return {};
    }
    const std::optional<Bytes> bytes = readFile(file);
    if (!bytes) return {};
    return parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

}  // namespace hx
