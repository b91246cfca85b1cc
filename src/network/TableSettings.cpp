/*
 * Reads the settings line by line over a set of defaults, so a name that is missing or left out
 * keeps its default. When a name comes twice, the later valid line wins.
 */
#include "network/TableSettings.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SettingsText.h"

namespace hx {
namespace {

std::optional<std::uint16_t> portIn(std::string_view text) {
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole word must be a number from 1 to 65535: "9231x" stops early and "0" is refused.
    // Parsing into an unsigned lets 70000 be seen as too large, where a uint16 could not hold it.
    if (error != std::errc{} || end != text.data() + text.size() || port == 0 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

}  // namespace

TableSettings TableSettings::parse(std::string_view text) {
    TableSettings settings;
    for (const auto& [line, words] : settingsLines(text)) {
        if (words[0].starts_with('#')) continue;
        if (words.size() == 2) {
            const std::string_view name = words[0], value = words[1];
            if (name == "table" && (value == "true" || value == "false")) {
                settings.table = value == "true";
                continue;
            }
            // A bad port does not `continue`, so it falls through to the warning below.
            if (name == "port" || name == "partnerPort") {
                if (const auto port = portIn(value)) {
                    (name == "port" ? settings.port : settings.partnerPort) = *port;
                    continue;
                }
            }
            if (name == "partnerAddress") {
                // The address is taken as it stands; no check of its form is made here.
                settings.partnerAddress = value;
                continue;
            }
        }
        Log::warning("The settings have a line that is left out: {}", line);
    }
    return settings;
}

TableSettings TableSettings::read(const std::filesystem::path& file) {
    const std::optional<std::string> text = readSettingsText(file, "the game's settings");
    return text ? parse(*text) : TableSettings{};
}

}  // namespace hx
