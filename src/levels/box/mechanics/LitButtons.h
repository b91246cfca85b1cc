#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that stay in once pressed, with lights that glow as deep as they are. Solved when all are in.
class LitButtons : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        /// A button that is in before the next in the list sends them all back out.
        bool lastFirst = false;
    };

    explicit LitButtons(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
    const ElementList buttons;
};

}  // namespace hx
