#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace hx {

/// How the player left the window, for the next start. The file is a few lines of text of its own beside the save, so
/// that saves stay as every version of the game reads them:
///
///     size 1600 900
///     fullscreen 1
struct WindowSettings {
    static constexpr int smallestSide = 64;
    static constexpr int largestSide = 8192;

    /// In points, as the window was when it was last not full screen. None while nothing has been kept.
    std::optional<glm::ivec2> size;
    bool fullscreen = false;

    /// What the text holds. A line that does not make sense, or a size out of bounds, is left out with a warning.
    static WindowSettings parse(std::string_view text);
    std::string format() const;

    /// Nothing is kept where there is no file. Never fails.
    static WindowSettings read(const std::filesystem::path& file);
    /// False, with a warning, when the file cannot be written.
    bool write(const std::filesystem::path& file) const;

    bool operator==(const WindowSettings&) const = default;
};

}  // namespace hx
