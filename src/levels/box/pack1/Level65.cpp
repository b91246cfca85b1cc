#include "LevelBase65.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/BeaconButtons.h"
#include "levels/box/mechanics/ButtonPath.h"
#include "levels/box/mechanics/DwellStops.h"

namespace hx {

/// Press the big wheel's dark cars, leave the lever on the crystal ball's omens, and draw the crown in one stroke.
class Level65 : public BoxLevel<Level65, LevelBase65> {
public:
    BoxPuzzles processPuzzles() { return {wheel.process(), omens.process(), crown.process()}; }

private:
    PhaseCode wheel{{.buttons = p22RndButtonGroups, .beacons = p22Correct}};
    DwellStops omens{
        {.puzzle = 1, .lever = p31Lever0, .meter = p31GaugeMeter, .stops = 8, .targets = p31Correct, .limit = 0.34f}};
    ButtonPath crown{{.buttons = p153ButtonGroups, .paths = p153PathList, .joins = p153Joins}};
};

HX_LEVEL(Level65)

}  // namespace hx
