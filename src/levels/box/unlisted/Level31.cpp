#include "LevelBase31.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// The first box's layout. Nothing runs it: it binds nothing and answers no event, and the box stands as drawn.
class Level31 : public UnlistedBox<Level31, LevelBase31> {
public:
    static constexpr bool setsUp = false;
    void process() {}
};

HX_LEVEL(Level31)

}  // namespace hx
