#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace hx::sound {

/// Makes the clip at the recipe's loudness, or as near to it as the ceiling on peaks allows.
Track synthesise(const Recipe& recipe);

}  // namespace hx::sound
