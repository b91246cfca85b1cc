// Face level 1006 keeps its scene's binding; its play is not in this game, so it binds nothing and answers no event.
// Its class carries tools that cages use.
#include "LevelBase1006.h"
#include "game/LevelDelegates.h"
#include "levels/cage/frame/FaceHelpers.h"

namespace hx {

class Level1006 : public LevelBase1006, public FaceHelpers {
public:
    static void init() {}
    static void processEvent(InteractionEvent) {}
};

HX_LEVEL(Level1006)

}  // namespace hx
