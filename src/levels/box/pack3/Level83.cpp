#include "LevelBase83.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/BeadCatcher.h"
#include "levels/box/mechanics/LitPresses.h"
#include "levels/box/mechanics/OrderedLevers.h"

namespace hx {

/// Raise three levers and lower them again as the cards ask, answer each lamp with the button of its sign while it is
/// on, and catch every falling bead in the cup.
class Level83 : public BoxLevel<Level83, LevelBase83> {
public:
    BoxPuzzles processPuzzles() { return {levers.process(), lamps.process(), beads.process()}; }

private:
    OrderedLevers levers{{.levers = p38LeverList, .order = p38Order, .andBack = true}};
    LitPresses lamps{{.buttons = p62_ButtonGroups,
                      .lights = p62_LedList,
                      .patterns = {p62Pattern0, p62Pattern1, p62Pattern2},
                      .owners = p62Owners,
                      .showHits = true}};
    BeadCatcher beads{{.beads = p106_BeadList, .catcher = p106_Lever0, .button = p106_RndButton0Group}};
};

HX_LEVEL(Level83)

}  // namespace hx
