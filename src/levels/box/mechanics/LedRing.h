#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A valve in a ring of lamps. Turned forward it lights those that it passes, turned back it leaves them as they are,
/// and only the reset button puts them out. Solved when the lit ones are those of the pattern.
class LedRing : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> valve;
        /// Evenly spaced, from the valve's position 0.
        ElementList leds;
        /// 1 for a lamp that must be lit, 0 for one that must be dark.
        Table<int> pattern;
        SpringButton::Setup reset;
    };

    explicit LedRing(Setup setup);
    PuzzleState process();

private:
    void turnValve();

    const Setup setup;
    SpringButton resetButton;
};

}  // namespace hx
