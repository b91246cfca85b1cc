// Face level 1007 keeps its scene's binding; its play is not in this game, so it binds nothing and answers no event.
#include "LevelBase1007.h"
#include "game/LevelDelegates.h"

namespace hx {

class Level1007 : public LevelBase1007 {
public:
    static void init() {}
    static void processEvent(InteractionEvent) {}
};

HX_LEVEL(Level1007)

}  // namespace hx
