#include "LevelBase74.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ChaseMaze.h"
#include "levels/box/mechanics/ConnectedTiles.h"
#include "levels/box/mechanics/RollingTile.h"

namespace hx {

/// Land six rockets on their pads the right way up, dodge a killer until it is caged, and stretch a chain of magnets
/// over two marked cells.
class Level74 : public BoxLevel<Level74, LevelBase74> {
public:
    static constexpr BoxOptions options{.crankSnaps = false};

    BoxPuzzles processPuzzles() { return {rockets.process(), chase.process(), magnets.process()}; }

private:
    RollingTile rockets{{.camera = camASide,
                         .tiles = p137TileList,
                         .board = {.columns = 4},
                         .spawner = p137Spawner,
                         .markers = p137TileFinList,
                         .finishes = finishCells,
                         .deadEnds = {{.shown = cutOff, .awaited = cutOffFrom}}}};
    ChaseMaze chase{
        {.maze = {.camera = camDSide, .figure = p130_Player, .places = p130_PlayerLocList, .board = {.columns = 2}},
         .killers = p130_KillerList,
         .routes = {killerRoute}}};
    ConnectedTiles magnets{{.tiles = p18TileList,
                            .columns = 4,
                            .movable = movableTiles,
                            .leader = leaderTile,
                            .goals = goalCells,
                            .camera = camCSide,
                            .reset = {p18ResButton0Group}}};
};

HX_LEVEL(Level74)

}  // namespace hx
