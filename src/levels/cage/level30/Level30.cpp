// The thirtieth cage runs its own binding on its own scene.
#include "levels/cage/level30/Level30.h"

#include "game/LevelDelegates.h"

namespace hx {
HX_LEVEL(Level30)
}  // namespace hx
