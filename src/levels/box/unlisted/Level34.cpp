#include "LevelBase34.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Beside each crank its count: let it go there, in either order. Crank ★ counts up anticlockwise, crank ☾ clockwise.
class Level34 : public CrankBox<Level34, LevelBase34> {
public:
    Level34()
        : CrankBox({.cranks = {{{.handle = handle,
                                 .speed = 1,
                                 .ahead = HandleFill1,
                                 .behind = HandleFill3,
                                 .needle = CountNeedle1,
                                 .light = Light0},
                                {.handle = handle2,
                                 .ahead = HandleFill2,
                                 .behind = HandleFill0,
                                 .needle = CountNeedle2,
                                 .light = Light1}}},
                    .rule = CrankCombination::Rule::eachOnItsCount,
                    .stops = 1,
                    .snapSpeed = 2,
                    .steps = CrankCombination::stepsOf(crankSteps),
                    .scale = {-1, 4}}) {}
};

HX_LEVEL(Level34)

}  // namespace hx
