#include "LevelBase63.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LeverPatterns.h"
#include "levels/box/mechanics/ShownSequence.h"

namespace hx {

/// Play the organ's roll, repeat the marquee's lights, and ride the carousel's horses through their programme.
class Level63 : public BoxLevel<Level63, LevelBase63> {
public:
    BoxPuzzles processPuzzles() { return {organ.process(), marquee.process(), carousel.process()}; }

private:
    PressSequence organ{{.buttons = p52ButtonGroups, .order = p52PuzzleCorrect, .speed = 30}};
    ShownSequence marquee{
        {.puzzle = 1, .buttons = p53ButtonGroups, .bulbs = p53ButtBLightList, .order = p53PuzzleCorrect}};
    LeverPatterns carousel{{.levers = p41LeverList, .leds = p41LedList, .atStart = p41AtStart, .atEnd = p41AtEnd}};
};

HX_LEVEL(Level63)

}  // namespace hx
