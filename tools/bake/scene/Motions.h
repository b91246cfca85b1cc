#pragma once

#include "ObjectBuilder.h"

namespace hx::bake {

/// Whether a component's settings have `moves` in them, which are written like clips.
bool holdsMotions(std::string_view component);

/// Evaluates the settings, with each `moves` turned into the `tracks` of keyframes that a Motion reads.
Data compileMotions(const Written& settings, const BuiltObject& owner);

}  // namespace hx::bake
