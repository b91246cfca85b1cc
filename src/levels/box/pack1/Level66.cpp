/*
 * Binds four mechanics to three puzzles. The light show is the hint for the tile swap, and both
 * read tileHomes, so the order the lamps give and the places the tiles need change together.
 */
#include "LevelBase66.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/CardWheels.h"
#include "levels/box/mechanics/LightShow.h"
#include "levels/box/mechanics/LiveStops.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// Lay three ghosts, set the wheels to the domino, and lay a snake's nine pieces where the lights say.
class Level66 : public BoxLevel<Level66, LevelBase66> {
public:
    BoxPuzzles processPuzzles() {
        // Run for its effect alone: the list below holds one state per puzzle, and the swap tiles
        // report the third.
        show.process();
        return {ghosts.process(), wheels.process(), numbers.process()};
    }

private:
    LiveStops ghosts{
        {.puzzle = 0, .lever = p19Lever0, .lamp = p19Led0, .button = {p19Button0Group}, .live = p19Current}};
    // A wheel's number counts in ninths, one for each stop: a card with 3 pips asks for 3/9.
    CardWheels wheels{{.puzzle = 1,
                       .wheels = p29CardWheelList,
                       .stops = 9,
                       .targets = wheelsCorrect,
                       .axle = axis::back,
                       .arAxle = CardWheels::viewersLeft,
                       .countsWhenNearest = true}};
    LightShow show{{.button = p26ButtonGroup, .lamps = p26TileLightList, .order = tileHomes}};
    SwapTiles numbers{{.tiles = p26TileList,
                       .start = p26Current,
                       .homes = tileHomes,
                       .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f}}};
};

HX_LEVEL(Level66)

}  // namespace hx
