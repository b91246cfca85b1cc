#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

/// The hint recordings of one level, by name.
///
/// The file is little-endian: "HXB", a version byte and an int32 count, then for each asset its name (int32 length and
/// bytes), its int32 size, and its contents as a zlib stream (int32 length and bytes).
struct HintBundle {
    static constexpr std::size_t MAX_ASSET_SIZE = 16 << 20;

    std::map<std::string, std::vector<std::uint8_t>, std::less<>> assets;

    /// Among the game's assets.
    static std::string pathFor(int levelId);
    static std::string assetNameFor(int levelId, std::string_view quest);

    /// Nothing for bytes that are no sound bundle.
    static std::optional<HintBundle> read(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> write() const;
};

}  // namespace hx
