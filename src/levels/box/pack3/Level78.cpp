/*
 * Hands the parts and tables of LevelBase78 to three mechanics and reports their states together.
 */
#include "LevelBase78.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/PhasedButtons.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Ride past the wheels and the lunger, press each round's lit button, and light a maze with three lamps lit twice.
class Level78 : public BoxLevel<Level78, LevelBase78> {
public:
    // The braces evaluate left to right, so the ride runs first and the maze last. Places count
    // from 0: rounds stands second, matching its .puzzle = 1.
    BoxPuzzles processPuzzles() { return {ride.process(), rounds.process(), maze.process()}; }

private:
    // p103KillerList is named twice, as a loop at 0.2f and among the killers. p103KillerRoundList
    // only loops, and p103KillerHiddenList is only a killer.
    TrackerRun ride{{.button = {.button = p103Button0Group, .turnsBack = true},
                     .tracker = p103Tracker,
                     .speed = 0.25f,
                     .loops = {{p103KillerList, 0.2f}, {p103KillerRoundList, 0.2f}},
                     .killers = {p103KillerList, p103KillerHiddenList}}};
    PhasedButtons rounds{{.puzzle = 1,
                          .buttons = p90_ButtonGroups,
                          .cueLights = p90_ButtBLightList,
                          .lever = p90_Lever0,
                          .cues = p90Right,
                          .wrongUndoesAll = true}};
    LightAllMaze maze{{.maze = {camCSide, p129_Player, p129_PlayerLocList, {.columns = 3, .walls = walls}},
                       .caps = p129_LightCapList,
                       .visits = visits,
                       .reset = {p129_ResButton0Group}}};
};

HX_LEVEL(Level78)

}  // namespace hx
