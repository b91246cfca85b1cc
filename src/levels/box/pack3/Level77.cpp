#include "LevelBase77.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/FlipOrder.h"
#include "levels/box/mechanics/HeldWindow.h"
#include "levels/box/mechanics/MasterLevers.h"

namespace hx {

/// Set three levers to one combination and carry them to the other with the master, hold the timer long enough to
/// press all nine buttons, and find the order in which the cards turn up.
class Level77 : public BoxLevel<Level77, LevelBase77> {
public:
    BoxPuzzles processPuzzles() { return {levers.process(), buttons.process(), cards.process()}; }

private:
    MasterLevers levers{{.levers = {p70_Lever0, p70_Lever1, p70_Lever2},
                         .master = p70_Lever3,
                         .stops = p70Stops,
                         .combinations = {p70First, p70Second},
                         .reachedLight = p70_Led0,
                         .solvedLight = p70_Led1}};
    HeldWindow buttons{{.buttons = p68_ButtonGroups, .bulbs = p68_ButtBLightList, .timer = p68_RndButton0Group}};
    FlipOrder cards{
        {.tiles = p99TileList, .rightFaces = p99TileSList, .wrongFaces = p99TileXList, .order = p99Correct}};
};

HX_LEVEL(Level77)

}  // namespace hx
