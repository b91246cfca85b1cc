#pragma once

#include <string>

#include "SceneCompiler.h"

namespace hx::bake {

/// The header of a level's binding class. Throws DataError for two members of one name or a table that is no array.
std::string writeBinding(const Binding& binding);

}  // namespace hx::bake
