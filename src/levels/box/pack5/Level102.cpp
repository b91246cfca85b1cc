#include "LevelBase102.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ChaseMaze.h"
#include "levels/box/mechanics/LeverTiles.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Ride past a wheel, a lunger and a sliding gate before the rider rolls back, reach the middle of a board past two
/// chasers, and lever four tiles into the picture, either way up.
class Level102 : public BoxLevel<Level102, LevelBase102> {
public:
    BoxPuzzles processPuzzles() { return {ride.process(), chase.process(), tiles.process()}; }

private:
    TrackerRun ride{{.button = {.button = p142_Button0Group, .turnsBack = true},
                     .tracker = p142_Tracker,
                     .speed = 0.12f,
                     .backRate = 0.05f,
                     .loops = {{p142_KillerList, 0.08f}, {p142_KillerRoundList, 0.2f}, {p142_KillerFlatList, 0.2f}},
                     .killers = {p142_KillerList, p142KillerHiddenList}}};
    ChaseMaze chase{
        {.maze = {.camera = camDSide, .figure = p143_Player, .places = p143_PlayerLocList, .board = {.columns = 3}},
         .killers = p143_KillerList,
         .routes = chaserRounds,
         .goal = chaseGoal}};
    LeverTiles tiles{{.puzzle = 2,
                      .tiles = p166_TileList,
                      .cells = p166_PosList,
                      .rowLever = p166_Lever0,
                      .columnLever = p166_Lever1,
                      .leds = p166_LedList,
                      .start = tileStart,
                      .startTurns = tileStartTurns,
                      .arrangements = tileTargets,
                      .arrangementTurns = tileTargetTurns}};
};

HX_LEVEL(Level102)

}  // namespace hx
