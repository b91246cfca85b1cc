#pragma once

#include <vector>

#include "engine/core/Bytes.h"
#include "engine/math/Math.h"

/// Each fuzzer is Main.cpp and one source that defines `samples` and `feed` for its kind of file.
namespace hx::fuzz {

/// Small sound files for the search to start from.
std::vector<Bytes> samples();
/// Reads the bytes, and uses whatever the reader lets through as the game would.
void feed(ByteSpan bytes);

/// Ends the run with a finding unless the claim holds.
void require(bool holds, const char* claim);
void requireFinite(const Mat4& pose);

}  // namespace hx::fuzz
