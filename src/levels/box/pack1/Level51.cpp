#include "LevelBase51.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LeverStops.h"
#include "levels/box/mechanics/LitButtons.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// The first box: press every button, push both levers home, and put four cards in their places.
class Level51 : public BoxLevel<Level51, LevelBase51> {
public:
    BoxPuzzles processPuzzles() { return {buttons.process(), levers.process(), cards.process()}; }

private:
    LitButtons buttons{{.buttons = p1ButtonGroups}};
    LeverStops levers{{.puzzle = 1, .levers = p2LeverList, .stops = 2, .targets = flagTops, .countsWhileHeld = true}};
    SwapTiles cards{{.tiles = p3TileList, .start = p3Current}};
};

HX_LEVEL(Level51)

}  // namespace hx
