#include "LevelBase82.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/DwellCounters.h"
#include "levels/box/mechanics/LinkedPlates.h"
#include "levels/box/mechanics/TrapMaze.h"

namespace hx {

/// Gather eight plates on the two points that their signs name, steer a sliding figure past four trapdoors to the far
/// corner, and pass a lever over each of its stretches exactly as often as that stretch has lamps.
class Level82 : public BoxLevel<Level82, LevelBase82> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState platesState = plates.process();
        const PuzzleState mazeState = maze.process();
        return {platesState, mazeState, lever.process()};
    }

private:
    LinkedPlates plates{
        {.plates = p81_BigPlateList, .points = p81_PlateLocList, .links = p81Links, .targets = p81Targets}};
    TrapMaze maze{{.maze = {.camera = camDSide,
                            .figure = p117_Player,
                            .places = p117_PlayerLocList,
                            .board = {.columns = 6, .walls = p117Walls}},
                   .board = p117,
                   .traps = p117_DeathList,
                   .trapCells = p117Traps,
                   .comeBackFrom = {-0.05f, 0, -0.2f}}};
    DwellCounters lever{{.puzzle = 2, .lever = p20Lever1, .leds = p20LedList, .sizes = p20Passes, .passes = true}};
};

HX_LEVEL(Level82)

}  // namespace hx
