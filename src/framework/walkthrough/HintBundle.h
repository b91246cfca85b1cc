#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace hx {

/// The hint recordings of one level, by name.
///
/// The file is little-endian: "HXB", a version byte and an int32 count, then for each asset its name (a length in
/// groups of seven bits, and bytes) and its content (an int32 length, and bytes).
struct HintBundle {
    std::map<std::string, Bytes, std::less<>> assets;

    /// Among the game's assets.
    static std::string pathFor(int levelId);
    static std::string assetNameFor(int levelId, std::string_view quest);

    /// Throws `FormatError`.
    static HintBundle read(ByteSpan bytes);
    Bytes write() const;
};

}  // namespace hx
