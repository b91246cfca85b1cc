#include "LevelBase111.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LeverTiles.h"
#include "levels/box/mechanics/TrackerRun.h"
#include "levels/box/mechanics/ValveWheels.h"

namespace hx {

/// Ride past two turning killer wheels, lever eight track pieces into a closed ring, and turn three geared valves until
/// both wheels of signs show the star.
class Level111 : public BoxLevel<Level111, LevelBase111> {
public:
    BoxPuzzles processPuzzles() { return {ride.process(), ring.process(), wheels.process()}; }

private:
    /// The button's own lights are scenery here: they stay as they are while it moves.
    TrackerRun ride{{.button = {.button = {p169_Button0, {}}, .turnsBack = true},
                     .tracker = p169Tracker,
                     .speed = 0.1f,
                     .backRate = 0.02f,
                     .loops = {{p169KillerRoundList, 0.2f}},
                     .killers = {p169KillerHiddenList}}};
    LeverTiles ring{{.puzzle = 1,
                     .tiles = p170_TileList,
                     .cells = p170_PosList,
                     .rowLever = p170_Lever0,
                     .columnLever = p170_Lever1,
                     .start = p170Current,
                     .startTurns = p170CurrentRot,
                     .allowed = p170Allowed}};
    ValveWheels wheels{{.puzzle = 2,
                        .valves = p157ValveList,
                        .wheels = p157_CardWheelList,
                        .stops = 4,
                        .gears = p157Gears,
                        .wheelStarts = p157WheelStarts,
                        .targets = p157Targets}};
};

HX_LEVEL(Level111)

}  // namespace hx
