#pragma once

#include "levels/box/frame/UnlistedBox.h"
#include "levels/box/mechanics/CrankCombination.h"

namespace hx {

/// An early box with a crank on each flank, which opens once the cranks are worked to its combination. Of the box
/// rules it runs the ending alone.
template <class Level, class Binding>
class CrankBox : public UnlistedBox<Level, Binding> {
public:
    static constexpr BoxRules rules = BoxRules::endingOnly;

    explicit CrankBox(CrankCombination::Setup setup) : cranks(std::move(setup)) {
        // The ending goes to the overview, which is therefore a zoom camera too.
        LevelBase::registerZoomArea(nullptr, Binding::camOverview);
        LevelBase::registerZoomArea(Binding::BSide, Binding::camBSide);
        if constexpr (requires { Binding::CSide; }) LevelBase::registerZoomArea(Binding::CSide, Binding::camCSide);
        LevelBase::registerZoomArea(Binding::DSide, Binding::camDSide);
    }

    void process() {
        if (cranks.process()) HexcrateUtils::EndingPlay(Binding::camOverview, Binding::top);
    }

private:
    CrankCombination cranks;
};

}  // namespace hx
