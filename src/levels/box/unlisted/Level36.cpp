#include "LevelBase36.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Side C lists four releases in their order, each a crank and the count that its counter must show when it is let go.
class Level36 : public CrankBox<Level36, LevelBase36> {
public:
    Level36()
        : CrankBox({.cranks = countingCranks(),
                    .rule = CrankCombination::Rule::inOrder,
                    .stops = 4,
                    .steps = CrankCombination::stepsOf(crankSteps),
                    .scale = {-1, 2},
                    .stepLamps = StepLampList}) {}
};

HX_LEVEL(Level36)

}  // namespace hx
