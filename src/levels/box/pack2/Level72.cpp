/*
 * Sets up three mechanics from the level's elements and tables, then runs all of them on every
 * call, so a solved puzzle goes on being processed beside the open ones.
 */
#include "LevelBase72.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/OrderedLevers.h"
#include "levels/box/mechanics/RollingTile.h"

namespace hx {

/// Tumble four acrobats onto their marks, send three animals into the ring in order, and light a whole maze.
class Level72 : public BoxLevel<Level72, LevelBase72> {
public:
    static constexpr BoxOptions options{.remembersPlate = false};

    BoxPuzzles processPuzzles() { return {acrobats.process(), parade.process(), maze.process()}; }

private:
    RollingTile acrobats{{.camera = camASide,
                          .tiles = p134TileList,
                          .board = {.columns = 3},
                          .spawner = p134Spawner,
                          .markers = p134TileFinList,
                          .finishes = finishCells}};
    // This order has to agree with the numbered poster, from which the player reads it.
    OrderedLevers parade{{.levers = p35LeverList, .order = leverOrder}};
    // The maze's values go by position, so camera, figure, places and board must keep this order.
    LightAllMaze maze{{.maze = {camCSide, p126_Player, p126_PlayerLocList, {.columns = 3, .walls = walls}},
                       .caps = p126_LightCapList,
                       .visits = visits,
                       .reset = {p126_ResButton0Group}}};
};

HX_LEVEL(Level72)

}  // namespace hx
