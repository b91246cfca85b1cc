#include "LevelBase105.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ConnectedTiles.h"
#include "levels/box/mechanics/InterlockedLevers.h"
#include "levels/box/mechanics/SweepButtons.h"

namespace hx {

/// Sweep all sixteen buttons in with one stroke of the finger, bring the main lever to the top past the side levers
/// that bar it, and lead the star tile, with the tiles that it gathers, onto the three red cells.
class Level105 : public BoxLevel<Level105, LevelBase105> {
public:
    BoxPuzzles processPuzzles() { return {buttons.process(), levers.process(), tiles.process()}; }

private:
    SweepButtons buttons{{.panel = p73, .buttons = p73_ButtonGroups, .total = 20}};
    InterlockedLevers levers{{.puzzle = 1,
                              .main = p152_Lever0,
                              .mainPoints = p152_Lever0PosList,
                              .levers = {p152_Lever1, p152_Lever2, p152_Lever3},
                              .points = {p152_Lever1PosList, p152_Lever2PosList, p152_Lever3PosList},
                              .bars = p152Bars,
                              .shut = p152Shut}};
    ConnectedTiles tiles{{.tiles = p37TileList,
                          .columns = 6,
                          .movable = p37Members,
                          .leader = p37Leader,
                          .goals = p37Targets,
                          .camera = camCSide,
                          .reset = {p37ResButton0Group}}};
};

HX_LEVEL(Level105)

}  // namespace hx
