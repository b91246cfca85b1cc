#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace hx::ui {

/// The topmost interface object that stops a touch at that pixel, or null.
SceneObject* raycast(Vec2 pixel);

/// What is wrong with the screens at or below `root`, shown or not, a line each: unknown actions, missing pictures, and
/// texts that overflow or miss glyphs.
std::vector<std::string> findProblems(SceneObject& root);

}  // namespace hx::ui
