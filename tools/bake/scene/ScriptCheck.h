#pragma once

#include <filesystem>
#include <span>

#include "engine/scene/SceneFile.h"

namespace hx::bake {

/// Throws DataError, with file and line, for a script that no `HX_SCRIPT` in the C++ files of those folders declares.
/// The compiler cannot ask the game itself, which is built from the bindings that it writes.
void checkScripts(const SceneFile& scene, std::span<const std::filesystem::path> codeFolders);

}  // namespace hx::bake
