#pragma once

#include <cmath>

#include "engine/core/Bytes.h"

namespace hx {

/// A length, time or part of a rotation from a file. Throws FormatError for one so large that blending it, or making a
/// pose of it, could overflow.
inline float checkedNumber(float number) {
    constexpr float largest = 1e6f;
    if (!std::isfinite(number)) throw FormatError("a number is not finite");
    if (std::abs(number) > largest) throw FormatError("a number is too large");
    return number;
}

}  // namespace hx
