#include "LevelBase35.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Side C lists three releases in their order, each a crank and the count that its counter must show when it is let go.
class Level35 : public CrankOrderBox<Level35, LevelBase35> {};

HX_LEVEL(Level35)

}  // namespace hx
