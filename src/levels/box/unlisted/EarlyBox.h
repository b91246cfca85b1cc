#pragma once

#include "levels/box/frame/UnlistedBox.h"
#include "levels/box/mechanics/ReleasedCrank.h"

namespace hx {

/// The frame of the early boxes: one puzzle on side A and the crank on side B, the only sides to zoom to, and the box
/// rules in full, to which the box reports no progress. The box lets its crank out itself.
template <class Level, class Binding>
class EarlyBox : public UnlistedBox<Level, Binding> {
public:
    static constexpr BoxRules rules = BoxRules::full;
    static constexpr size_t puzzles = 3;

protected:
    EarlyBox() {
        LevelBase::registerZoomArea(Binding::ASide, Binding::camASide);
        LevelBase::registerZoomArea(Binding::BSide, Binding::camBSide);
        LevelBase::registerZoomArea(nullptr, Binding::camOverview);
    }

    ReleasedCrank crank{ReleasedCrank::of<Binding>()};
};

}  // namespace hx
