#include "LevelBase35.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Side C lists three releases in their order, each a crank and the count that its counter must show when it is let go.
class Level35 : public CrankBox<Level35, LevelBase35> {
public:
    Level35()
        : CrankBox({.cranks = countingCranks(),
                    .rule = CrankCombination::Rule::inOrder,
                    .stops = 4,
                    .steps = CrankCombination::stepsOf(crankSteps),
                    .scale = {-1, 2},
                    .stepLamps = StepLampList}) {}
};

HX_LEVEL(Level35)

}  // namespace hx
