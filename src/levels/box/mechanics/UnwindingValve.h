#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A valve that unwinds by itself once let go, and lights the cue beside one button at each of its positions. The
/// buttons must be pressed in the order in which the unwinding valve lights them, from the top: taking hold of the
/// valve starts over, and a press of a dark or wrong button is ignored.
class UnwindingValve : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// Each button with the light on its cap.
        ButtonGroups buttons;
        /// One beside each button, which the valve lights.
        ElementList cueLights;
        Ref<Element> valve;
        /// The button whose cue lights at each of the valve's positions, from 0.
        Table<int> lit;
        /// Of the valve's travel, per second.
        float unwindSpeed = 0.1f;
    };

    explicit UnwindingValve(Setup setup);
    PuzzleState process();

private:
    int positions() const { return static_cast<int>(setup.lit.size()); }
    /// The button due at that step.
    int due(int step) const { return setup.lit[positions() - 1 - step]; }
    float cueTarget(int button) const;
    void processValve();

    const Setup setup;
    int done = 0;
};

}  // namespace hx
