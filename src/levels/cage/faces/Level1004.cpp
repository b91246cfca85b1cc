// Face level 1004 keeps its scene's binding; its play is not in this game, so it binds nothing and answers no event.
#include "LevelBase1004.h"
#include "game/LevelDelegates.h"

namespace hx {

class Level1004 : public LevelBase1004 {
public:
    static void init() {}
    static void processEvent(InteractionEvent) {}
};

HX_LEVEL(Level1004)

}  // namespace hx
