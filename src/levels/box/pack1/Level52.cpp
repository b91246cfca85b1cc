#include "LevelBase52.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LeverStops.h"
#include "levels/box/mechanics/LitButtons.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// Climb the strongman's tower, count the balloons, and mend the poster of the big top.
class Level52 : public BoxLevel<Level52, LevelBase52> {
public:
    BoxPuzzles processPuzzles() { return {tower.process(), levers.process(), poster.process()}; }

private:
    LitButtons tower{{.buttons = p4ButtonFrontGroups, .lastFirst = true}};
    LeverStops levers{{.puzzle = 1, .levers = p5LeverList, .stops = 5, .targets = leversCorrect}};
    SwapTiles poster{{.tiles = p6TileList, .start = p6Current}};
};

HX_LEVEL(Level52)

}  // namespace hx
