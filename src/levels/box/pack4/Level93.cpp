#include "LevelBase93.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/BulbCode.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/SymbolSteps.h"

namespace hx {

/// Light every lamp of a maze once, repeat the order in which eight turning cards light their bulbs, and walk a ring
/// over nine dice until each shows the pips of its corner.
class Level93 : public BoxLevel<Level93, LevelBase93> {
public:
    BoxPuzzles processPuzzles() { return {maze.process(), cards.process(), dice.process()}; }

private:
    LightAllMaze maze{{.maze = {camASide, p84_Player, p84_PlayerLocList, {.columns = 5, .walls = walls}},
                       .caps = p84_LightCapList,
                       .capCells = capCells,
                       .reset = {p84ResButton0Group},
                       .start = mazeStart,
                       .onceAtRest = true,
                       .total = 25}};
    BulbCode cards{{.tiles = p67_TileList,
                    .buttons = p67ButtonGroups,
                    .bulbs = p67ButtBLightList,
                    .phaseBulbs = cardBulbs,
                    .order = cardCode}};
    SymbolSteps dice{{.tracker = {camCSide, p177_Tracker, P177_PosList, {.columns = 3}},
                      .kinds = {p177_Symbol0_List, p177_Symbol1_List, p177_Symbol2_List, p177_Symbol3_List},
                      .targets = dieTargets,
                      .reset = {p138_ResButton0Group}}};
};

HX_LEVEL(Level93)

}  // namespace hx
