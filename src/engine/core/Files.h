#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Bytes.h"

namespace hx {

/// Nothing when the file cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a full disk leaves the old content whole. Makes missing folders.
[[nodiscard]] bool writeFileSafely(const std::filesystem::path& path, ByteSpan content);

/// For build products: leaves a file that already has this content untouched, and throws when it cannot write.
void writeFileIfChanged(const std::filesystem::path& path, ByteSpan content);

/// An asset that the game cannot do without is missing or damaged.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files that the build baked: `assets` beside the program, or in `share/hexcrate` once installed.
struct Assets {
    static const std::filesystem::path& root();
    /// Files here stand in for the baked ones of the same name, as a test's damaged copies do.
    static inline std::filesystem::path overlay;
    static std::filesystem::path path(std::string_view name);
    static bool exists(std::string_view name);
    /// Nothing when there is no such asset.
    static std::optional<Bytes> tryRead(std::string_view name) { return readFile(path(name)); }
    /// Throws AssetError when there is no such asset.
    static Bytes read(std::string_view name);
};

}  // namespace hx
