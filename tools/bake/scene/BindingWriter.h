#pragma once

#include <string>

#include "SceneCompiler.h"

namespace hx::bake {

/// The header of a level's binding class. Throws DataError for two members of one name or a table that is no array.
std::string writeBinding(const Binding& binding);

/// The class name of the header that a level's solution may include: `LevelBase52Parts`.
std::string partsClassOf(const Binding& binding);
/// That header: the names of the bound objects and of their lists, and nothing of the rules. A solution learns the
/// answers from what the level draws and shows, not from its tables. `writeBinding` checks the names.
std::string writeParts(const Binding& binding);

}  // namespace hx::bake
