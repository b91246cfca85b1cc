/*
 * Binds four mechanics to three puzzles. The lighthouse and the two buttons share the third and
 * read the same p60Correct, so the signal shown is the one to be answered.
 */
#include "LevelBase67.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/CodeBeacon.h"
#include "levels/box/mechanics/DwellCounters.h"
#include "levels/box/mechanics/SlideMaze.h"
#include "levels/box/mechanics/TwoButtonCode.h"

namespace hx {

/// Light three strings of lanterns, skate over every cell of a rink, and answer a lighthouse with its own signal.
class Level67 : public BoxLevel<Level67, LevelBase67> {
public:
    BoxPuzzles processPuzzles() {
        // The first two states are kept so that the lighthouse can run before the signal, which
        // alone reports puzzle 2.
        const PuzzleState lanternState = lanterns.process();
        const PuzzleState rinkState = rink.process();
        lighthouse.process();
        return {lanternState, rinkState, signal.process()};
    }

private:
    // The sizes cut the lamps into strings in list order: 3, 2 and 3 end at lamps 2, 4 and 7.
    DwellCounters lanterns{{.puzzle = 0, .lever = p23Lever0, .leds = p23LedList, .sizes = {3, 2, 3}}};
    SlideMaze rink{{.maze = {camDSide, p76_Player, p76_PlayerLocList, {.columns = 5, .walls = walls}},
                    .caps = p76_LightCapList,
                    .total = 30,
                    .reset = {p76_ResButton0Group}}};
    CodeBeacon lighthouse{
        {.puzzle = 2, .button = {p60RndButton0Group}, .dial = p60DialRotator, .leds = p60LedList, .code = p60Correct}};
    TwoButtonCode signal{{.buttons = p60ButtonGroups, .code = p60Correct}};
};

HX_LEVEL(Level67)

}  // namespace hx
