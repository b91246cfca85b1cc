#include "LevelBase112.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/HeldDialSymbols.h"
#include "levels/box/mechanics/LeverStages.h"
#include "levels/box/mechanics/LightRoute.h"

namespace hx {

/// Throw the lever through its code of moves, walk the light over the numbered lamps, and hold the round buttons to
/// show the dial's numerals one to nine in order.
class Level112 : public BoxLevel<Level112, LevelBase112> {
public:
    BoxPuzzles processPuzzles() { return {code.process(), route.process(), dial.process()}; }

private:
    LeverStages code{{.puzzle = 0,
                      .lever = p57Lever,
                      .order = p57Correct,
                      .stops = 3,
                      .start = 1,
                      .lamps = p57LedList,
                      .lampSteps = 2,
                      .lampSpeed = 5,
                      .fromStart = true,
                      .whileHeld = true}};
    LightRoute route{{.puzzle = 1,
                      .leds = p167_LedList,
                      .route = p167Route,
                      .rowLever = p167_Lever0,
                      .columnLever = p167_Lever1,
                      .button = p167_Button0Group}};
    HeldDialSymbols dial{{.puzzle = 2,
                          .buttons = {{p174_RndButton0Group}, {p174_RndButton1Group}, {p174_RndButton2Group}},
                          .dial = p174_DialRotator,
                          .stops = 8,
                          .symbols = p174_List,
                          .picks = p174Picks,
                          .shows = p174SymbolTable,
                          .rest = 2}};
};

HX_LEVEL(Level112)

}  // namespace hx
