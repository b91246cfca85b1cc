#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A clue: a button that stays in while lamps light up one after the other.
class LightShow : Mechanic {
public:
    struct Setup {
        ButtonGroup button;
        ElementList lamps;
        /// The lamp of each beat.
        Table<int> order;
    };

    explicit LightShow(Setup setup);
    void process();

private:
    void runClock();

    const Setup setup;
    /// In beats; 0 while the show does not run.
    float counter = 0;
};

}  // namespace hx
