#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace hx {

/// The compiled scenes and templates among the assets. Building one that is missing or damaged throws AssetError.
struct SceneLibrary {
    static bool hasScene(std::string_view name);
    static const std::vector<std::string>& buildOrder();
    /// The scene's top-level objects, sleeping.
    static SceneObject::Children buildScene(std::string_view name);
    static std::unique_ptr<SceneObject> buildTemplate(std::string_view name);
};

}  // namespace hx
