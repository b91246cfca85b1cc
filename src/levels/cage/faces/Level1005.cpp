// Face level 1005 keeps its scene's binding; its play is not in this game, so it binds nothing and answers no event.
#include "LevelBase1005.h"
#include "game/LevelDelegates.h"

namespace hx {

class Level1005 : public LevelBase1005 {
public:
    static void init() {}
    static void processEvent(InteractionEvent) {}
};

HX_LEVEL(Level1005)

}  // namespace hx
