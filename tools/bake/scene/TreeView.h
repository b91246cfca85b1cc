#pragma once

#include <string>

#include "engine/scene/SceneFile.h"

namespace hx::bake {

/// The objects of a compiled scene as an indented tree, one a line: its name, its place in the binding, its local
/// position and what it carries. For authors who want to see what ranges and parts have made.
std::string describeTree(const SceneFile& scene);

}  // namespace hx::bake
