#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace hx {

struct SceneFile;

/// The compiled scenes and templates among the assets. Building a scene that is missing or damaged throws AssetError;
/// such a template gives an empty object, and one log line.
struct SceneLibrary {
    /// A tool that only looks at scenes, and has none of the game's components, switches this off.
    static inline bool attachesScripts = true;

    static bool hasScene(std::string_view name);
    static const std::vector<std::string>& buildOrder();
    /// The scene's top-level objects, sleeping.
    static SceneObject::Children buildScene(std::string_view name);
    static std::unique_ptr<SceneObject> buildTemplate(std::string_view name);
    /// A script that is unknown or whose settings are wrong is logged as an error.
    static SceneObject::Children build(const SceneFile& file);
};

}  // namespace hx
