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

    /// The cranks of a box that counts their turns: ★ and ☾, each with its riders and counter, where the scene names
    /// them as the counting boxes do.
    static std::array<CrankCombination::Crank, 2> countingCranks() {
        return {{{.handle = Binding::handle,
                  .ahead = Binding::HandleFill1,
                  .behind = Binding::HandleFill3,
                  .needle = Binding::CountNeedle1},
                 {.handle = Binding::handle2,
                  .ahead = Binding::HandleFill2,
                  .behind = Binding::HandleFill0,
                  .needle = Binding::CountNeedle2}}};
    }

    void process() {
        if (cranks.process()) HexcrateUtils::EndingPlay(Binding::camOverview, Binding::top);
    }

private:
    CrankCombination cranks;
};

/// A box whose cranks are let go in the order that its table `crankSteps` gives, each on its count in quarter turns,
/// with a row of lamps for the steps beside each crank.
template <class Level, class Binding>
class CrankOrderBox : public CrankBox<Level, Binding> {
public:
    CrankOrderBox()
        : CrankBox<Level, Binding>({.cranks = CrankBox<Level, Binding>::countingCranks(),
                                    .rule = CrankCombination::Rule::inOrder,
                                    .stops = 4,
                                    .steps = CrankCombination::stepsOf(Binding::crankSteps),
                                    .scale = {-1, 2},
                                    .stepLamps = Binding::StepLampList}) {}
};

}  // namespace hx
