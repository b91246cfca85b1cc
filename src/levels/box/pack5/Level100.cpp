#include "LevelBase100.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonPath.h"
#include "levels/box/mechanics/ColumnTiles.h"
#include "levels/box/mechanics/ParityLevers.h"

namespace hx {

/// Tap the sixteen cells until they show the picture of the sign, set three levers so that five lamps stand lit and
/// dark as marked, and draw a house in one stroke.
class Level100 : public BoxLevel<Level100, LevelBase100> {
public:
    BoxPuzzles processPuzzles() { return {cells.process(), lamps.process(), house.process()}; }

private:
    ColumnTiles cells{{.tiles = p115TileList, .start = p115Start, .targets = p115Target}};
    ParityLevers lamps{{.puzzle = 1,
                        .levers = p139LeverList,
                        .stops = p139Stops,
                        .lamps = p139LedList,
                        .windows = p139Windows,
                        .wanted = p139Wanted}};
    ButtonPath house{{.buttons = p165ButtonGroups, .paths = p165PathList, .joins = p165Joins, .shared = p165Crossings}};
};

HX_LEVEL(Level100)

}  // namespace hx
