#include "LevelBase41.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/CodeBeacon.h"
#include "levels/box/mechanics/HoldDial.h"
#include "levels/box/mechanics/PumpedDoor.h"
#include "levels/box/mechanics/TwoButtonCode.h"

namespace hx {

/// A box on which three puzzles are tried out, and whose crank stays in: pump the shutter open and press the buttons
/// behind it in the order of the sign, let a climbing needle go on each stop as often as its die shows, and answer a
/// lighthouse's flashes with the sun and its dark lamps with the moon. The lights over the sides show how far each has
/// come.
class Level41 : public BoxLevel<Level41, LevelBase41> {
public:
    static constexpr BoxOptions options{.crankComesOut = false};

    BoxPuzzles processPuzzles() {
        const PuzzleState first = door.process(), second = dial.process();
        lighthouse.process();
        return {first, second, signal.process()};
    }

private:
    PumpedDoor door{{.puzzle = 0,
                     .levers = p58LeverList,
                     .door = p58Door,
                     .buttons = p58ButtonGroups,
                     .order = p58Code,
                     .reach = p58Reach}};
    // Nothing keeps the needle from being let go once more, and an overrun undoes the puzzle.
    HoldDial dial{{.puzzle = 1,
                   .button = {.button = p59RndButton0Group},
                   .dial = p59DialRotator,
                   .wanted = p59Correct,
                   .locksWhenFinished = false}};
    CodeBeacon lighthouse{{.puzzle = 2,
                           .button = {p60RndButton0Group},
                           .dial = p60DialRotator,
                           .leds = p60LedList,
                           .code = p60Correct,
                           .turnSpeed = 0.1f,
                           .locksWhenFinished = false}};
    TwoButtonCode signal{{.buttons = p60ButtonGroups, .code = p60Correct, .readingsApart = true}};
};

HX_LEVEL(Level41)

}  // namespace hx
