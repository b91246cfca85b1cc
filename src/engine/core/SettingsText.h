#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

/// One line of a settings file of our own: the line, and its words split at spaces, tabs and carriage returns.
struct SettingsLine {
    std::string_view text;
    std::vector<std::string_view> words;
};

/// The lines that hold a word, in order.
std::vector<SettingsLine> settingsLines(std::string_view text);

/// The text of a small settings file. Nothing where there is no file; nothing, with a warning that names `what`, for a
/// file far larger than any settings or one that cannot be read.
std::optional<std::string> readSettingsText(const std::filesystem::path& file, std::string_view what);

}  // namespace hx
