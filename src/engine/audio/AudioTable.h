#pragma once

#include "engine/core/Data.h"

namespace hx {

/// The content of assets/audio/NAME.yaml. Throws AssetError when it is missing or damaged.
Data readAudioTable(std::string_view name);

}  // namespace hx
