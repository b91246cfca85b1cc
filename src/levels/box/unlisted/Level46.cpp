#include "LevelBase46.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ChaseMaze.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/RollingTile.h"

namespace hx {

/// A test bed of three swipe boards: reach the star past two chasers, land six balloons on their pads the right way up,
/// and light every lamp of a walled maze on the way out, which opens the secret glass over the jigsaw plate. Only the
/// first two send shards home; the crank waits for those alone.
class Level46 : public BoxLevel<Level46, LevelBase46> {
public:
    BoxPuzzles processPuzzles() { return {chase.process(), balloons.process(), maze.process()}; }

private:
    ChaseMaze chase{{.maze = {.camera = camASide,
                              .figure = p136_Player,
                              .places = p136_PlayerLocList,
                              .board = {.columns = 3},
                              .speed = 0.8f},
                     .killers = p136_KillerList,
                     .routes = chaserRounds,
                     .goal = chaseGoal}};
    RollingTile balloons{{.camera = camDSide,
                          .tiles = p137TileList,
                          .board = {.columns = 4},
                          .spawner = p137Spawner,
                          .markers = p137TileFinList,
                          .finishes = finishCells,
                          .deadEnds = {{.shown = cutOff, .awaited = cutOffFrom}}}};
    LightAllMaze maze{{.maze = {camCSide, p138_Player, p138_PlayerLocList, {.columns = 5, .walls = p138Walls}, 0.4f},
                       .caps = p138_LightCapList,
                       .firstCapCell = 1,
                       .visits = p138Visits,
                       .reset = {p138_ResButton0Group}}};
};

HX_LEVEL(Level46)

}  // namespace hx
