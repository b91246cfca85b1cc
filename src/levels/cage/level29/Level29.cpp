// The twenty-ninth cage only turns.
#include "levels/cage/level29/Level29.h"

#include "game/LevelDelegates.h"

namespace hx {
HX_LEVEL(Level29)
}  // namespace hx
