#include "LevelBase34.h"
#include "levels/box/unlisted/CrankBox.h"

namespace hx {

/// Beside each crank its count: let it go there, in either order. Crank ★ counts up anticlockwise, crank ☾ clockwise.
class Level34 : public CrankBox<Level34, LevelBase34> {
public:
    Level34()
        : CrankBox({.cranks = cranks(),
                    .rule = CrankCombination::Rule::eachOnItsCount,
                    .stops = 1,
                    .snapSpeed = 2,
                    .steps = CrankCombination::stepsOf(crankSteps),
                    .scale = {-1, 4}}) {}

private:
    static std::array<CrankCombination::Crank, 2> cranks() {
        auto both = countingCranks();
        both[0].speed = 1;
        both[0].light = Light0;
        both[1].light = Light1;
        return both;
    }
};

HX_LEVEL(Level34)

}  // namespace hx
