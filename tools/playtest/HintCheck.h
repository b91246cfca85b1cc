#pragma once

#include <filesystem>

#include "playtest/Trace.h"

namespace hx {

/// Watches each hint of a box through the interface, just before solving its puzzle. Throws PlayFailure unless the copy
/// ends as the real puzzle does when it is solved, the real puzzle is left as it was, and the level can still be won.
/// Returns the scene's line of the report.
std::string checkHints(const GameSetup& setup, const std::filesystem::path& shots);

}  // namespace hx
