/*
 * Binds three mechanics to this level's parts and answers, and returns their states in puzzle
 * order, with the pipes first as puzzle 0.
 */
#include "LevelBase60.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/MaskStops.h"
#include "levels/box/mechanics/PipeTiles.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Lay the steam organ's pipe, drive the ghost train past three killers, and stop the fortune wheel on four signs.
class Level60 : public BoxLevel<Level60, LevelBase60> {
public:
    BoxPuzzles processPuzzles() { return {pipes.process(), train.process(), mask.process()}; }

private:
    PipeTiles pipes{{.puzzle = 0,
                     .tiles = {.tiles = p25TileList,
                               .start = p25Current,
                               .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f}},
                     .columns = 2,
                     .pieces = p25Values,
                     .total = 9}};
    // The same killer list is given under loops and under killers, so swapping it for another
    // means changing both places.
    TrackerRun train{{.button = {p85_Button0Group},
                      .tracker = p85_Tracker,
                      .marker = p85_TrackerPos,
                      .speed = 0.3f,
                      .loops = {{p85_KillerList, 0.1f}},
                      .killers = {p85_KillerList}}};
    // Holding the button winds the mask on and letting go sends it back to 0, so each sign takes a
    // fresh hold from the start.
    MaskStops mask{{.button = {p40PnHButton0Group}, .mask = p40MaskRotator, .stops = 8, .order = p40Correct}};
};

HX_LEVEL(Level60)

}  // namespace hx
