#include "LevelBase36.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Side C lists four releases in their order, each a crank and the count that its counter must show when it is let go.
class Level36 : public CrankOrderBox<Level36, LevelBase36> {};

HX_LEVEL(Level36)

}  // namespace hx
