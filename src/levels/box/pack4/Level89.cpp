#include "LevelBase89.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ChaseMaze.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/UnwindingValve.h"

namespace hx {

/// Reach the star past two chasers, press the buttons that an unwinding valve lights, and light a walled maze on the
/// way out.
class Level89 : public BoxLevel<Level89, LevelBase89> {
public:
    BoxPuzzles processPuzzles() { return {chase.process(), valve.process(), maze.process()}; }

private:
    ChaseMaze chase{
        {.maze = {.camera = camASide, .figure = p136_Player, .places = p136_PlayerLocList, .board = {.columns = 3}},
         .killers = p136_KillerList,
         .routes = chaserRounds,
         .goal = chaseGoal}};
    UnwindingValve valve{{.puzzle = 1,
                          .buttons = p104_ButtonGroups,
                          .cueLights = p104_ButtBLightList,
                          .valve = p104Valve,
                          .lit = litButtons}};
    LightAllMaze maze{{.maze = {camCSide, p132_Player, p132_PlayerLocList, {.columns = 4, .walls = walls}},
                       .caps = p132_LightCapList,
                       .firstCapCell = 1,
                       .visits = visits,
                       .reset = {p132_ResButton0Group}}};
};

HX_LEVEL(Level89)

}  // namespace hx
