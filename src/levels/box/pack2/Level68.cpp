#include "LevelBase68.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ConnectedTiles.h"
#include "levels/box/mechanics/PressSequence.h"
#include "levels/box/mechanics/RelayValves.h"

namespace hx {

/// Press what the crystal ball foretells, fill a gauge with two valves, and chain three magnets between two terminals.
class Level68 : public BoxLevel<Level68, LevelBase68> {
public:
    BoxPuzzles processPuzzles() { return {fortune.process(), pump.process(), chain.process()}; }

private:
    PressSequence fortune{{.buttons = p17ButtonGroups, .order = p17Correct}};
    RelayValves pump{{.puzzle = 1, .valves = p32ValveList, .gauge = p32GaugeMeter}};
    ConnectedTiles chain{{.tiles = p15TileList,
                          .columns = 3,
                          .movable = {0, 2, 4},
                          .leader = 4,
                          .goals = goalCells,
                          .camera = camCSide,
                          .reset = {p15ResButton0Group}}};
};

HX_LEVEL(Level68)

}  // namespace hx
