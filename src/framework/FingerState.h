#pragma once

#include <cstdint>

namespace hx {

/// What the one tracked finger did in a frame. Hint recordings store the values.
enum class FingerState : std::int32_t { Down, Up, Moving, None };

}  // namespace hx
