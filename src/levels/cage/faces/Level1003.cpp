// Face level 1003 keeps its scene's binding; its play is not in this game, so it binds nothing and answers no event.
// Its class carries tools that cages use.
#include "LevelBase1003.h"
#include "game/LevelDelegates.h"
#include "levels/cage/frame/FaceHelpers.h"

namespace hx {

class Level1003 : public LevelBase1003, public FaceHelpers {
public:
    static void init() {}
    static void processEvent(InteractionEvent) {}
};

HX_LEVEL(Level1003)

}  // namespace hx
