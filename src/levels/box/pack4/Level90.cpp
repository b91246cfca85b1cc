#include "LevelBase90.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonPath.h"
#include "levels/box/mechanics/LeverTiles.h"
#include "levels/box/mechanics/StackColumns.h"

namespace hx {

/// Lever three signs into the places that the plate shows, upright, restack the blocks to the heights drawn above the
/// columns, and trace a figure of six buttons in one stroke from the first.
class Level90 : public BoxLevel<Level90, LevelBase90> {
public:
    BoxPuzzles processPuzzles() { return {signs.process(), stacks.process(), figure.process()}; }

private:
    LeverTiles signs{{.puzzle = 0,
                      .tiles = p164_TileList,
                      .cells = p164_PosList,
                      .rowLever = p164_Lever0,
                      .columnLever = p164_Lever1,
                      .leds = p164_LedList,
                      .start = signStart,
                      .startTurns = signStartTurns,
                      .targets = signTargets,
                      .turnsModulo = signTurnsModulo}};
    StackColumns stacks{{.puzzle = 1,
                         .columns = p95ColList,
                         .tiles = p95TileList,
                         .places = p95PosList,
                         .counts = p95SymbolList,
                         .start = stackStart,
                         .heights = stackHeights}};
    ButtonPath figure{
        {.buttons = p162ButtonGroups, .paths = p162PathList, .joins = pathJoins, .shared = pathCrossings, .start = 0}};
};

HX_LEVEL(Level90)

}  // namespace hx
