#include "LevelBase61.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ColumnTiles.h"
#include "levels/box/mechanics/LedRing.h"
#include "levels/box/mechanics/LightAllMaze.h"

namespace hx {

/// Light the sunny lamps of a big wheel, join up a roller coaster, and light three cells on the way to the star.
class Level61 : public BoxLevel<Level61, LevelBase61> {
public:
    Level61() { Mechanic::lock(p101ColList); }

    BoxPuzzles processPuzzles() { return {wheel.process(), coaster.process(), maze.process()}; }

private:
    LedRing wheel{
        {.puzzle = 0, .valve = p65_Valve, .leds = p65_LedList, .pattern = ledPattern, .reset = {p65_ResButton0Group}}};
    ColumnTiles coaster{{.tiles = p101TileList, .start = {4, 9, 10, 11}, .targets = tileSolution, .upwards = true}};
    LightAllMaze maze{{.maze = {camCSide, p123_Player, p123_PlayerLocList, {.columns = 2}},
                       .caps = p123_LightCapList,
                       .reset = {p123_ResButton0Group}}};
};

HX_LEVEL(Level61)

}  // namespace hx
