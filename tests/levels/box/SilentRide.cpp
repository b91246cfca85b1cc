// A box whose first puzzle is a ride that is caught without a sound; the other two are single buttons.
#include "LevelBase986.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/PressSequence.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

class Level986 : public BoxLevel<Level986, LevelBase986> {
public:
    BoxPuzzles processPuzzles() { return {ride.process(), first.process(), second.process()}; }

private:
    TrackerRun ride{{.button = {.button = RideButton0Group},
                     .tracker = RideTracker,
                     .speed = 0.25f,
                     .silent = true,
                     .killers = {RideKillerList}}};
    PressSequence first{{.buttons = {{Single1, {}}}, .order = {0}}};
    PressSequence second{{.buttons = {{Single2, {}}}, .order = {0}}};
};

HX_LEVEL(Level986)

}  // namespace hx
