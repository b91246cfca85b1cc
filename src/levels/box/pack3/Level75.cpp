#include "LevelBase75.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/HoldDial.h"
#include "levels/box/mechanics/Pairs.h"
#include "levels/box/mechanics/PhasedButtons.h"

namespace hx {

/// Set all four buttons in each of three rounds, count releases of a climbing needle, and turn up dice three alike from
/// the lowest up.
class Level75 : public BoxLevel<Level75, LevelBase75> {
public:
    BoxPuzzles processPuzzles() { return {buttons.process(), dial.process(), dice.process()}; }

private:
    PhasedButtons buttons{{.puzzle = 0,
                           .buttons = p88_ButtonGroups,
                           .cueLights = p88_ButtBLightList,
                           .lever = p88_Lever0,
                           .cues = p88Starts,
                           .everyButton = true}};
    HoldDial dial{
        {.puzzle = 1, .button = {.button = p59RndButton0Group}, .dial = p59DialRotator, .wanted = p59Correct}};
    Pairs dice{{.tiles = p33TileList, .values = p33Current, .match = 3, .ascending = true}};
};

HX_LEVEL(Level75)

}  // namespace hx
