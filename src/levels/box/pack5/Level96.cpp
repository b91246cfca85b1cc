#include "LevelBase96.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/CoastingDial.h"
#include "levels/box/mechanics/PeekPairs.h"
#include "levels/box/mechanics/PumpedDoor.h"

namespace hx {

/// Pump the shutter open and press the buttons behind it in the order of the sign, kick the dial until it comes to rest
/// on its star, and find ten pairs among tiles that only show their faces while the button is held.
class Level96 : public BoxLevel<Level96, LevelBase96> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState first = door.process(), second = dial.process();
        return {first, second, pairs.process()};
    }

private:
    PumpedDoor door{{.puzzle = 0,
                     .levers = p58LeverList,
                     .door = p58Door,
                     .buttons = p58ButtonGroups,
                     .order = p58Code,
                     .reach = p58Reach}};
    CoastingDial dial{{.button = {.button = p140Button0Group},
                       .dial = p140Rotator1,
                       .marks = p140Marks,
                       .start = p140Start,
                       .kick = p140Kick,
                       .topSpeed = p140TopSpeed}};
    PeekPairs pairs{{.tiles = p45TileList,
                     .picked = p45WhiteList,
                     .mismatched = p45RedList,
                     .values = p45Current,
                     .peek = {.button = p45ButtonGroup}}};
};

HX_LEVEL(Level96)

}  // namespace hx
