#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that stay in once pressed, with lights that glow as deep as they are. Solved when all are in.
class LitButtons : Mechanic {
public:
    struct Setup {
        ElementList buttons;
        /// One of each for every button: on the button, and on its base.
        ElementList lights, baseLights;
        /// A button that is in before the next in the list sends them all back out.
        bool lastFirst = false;
    };

    explicit LitButtons(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
};

}  // namespace hx
