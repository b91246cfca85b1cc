#pragma once

#include "engine/core/Data.h"

namespace hx {

/// The content of assets/audio/NAME.yaml. Throws AssetError when it is missing or damaged.
Data readAudioTable(std::string_view name);

/// Logs a table that cannot be used, by its path, and why.
void reportBrokenAudioTable(std::string_view name, const std::exception& error);

/// What `build` makes of the table; a table that is missing, damaged or short of an entry is logged and gives `T{}`,
/// whose sounds are silent, for the game goes on without them.
template <class T, class Build>
T buildFromAudioTable(std::string_view name, Build build) {
    try {
        return build(readAudioTable(name));
    } catch (const std::runtime_error& error) {
        reportBrokenAudioTable(name, error);
        return T{};
    }
}

}  // namespace hx
