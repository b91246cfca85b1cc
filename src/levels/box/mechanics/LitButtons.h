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
        /// A button sets off as soon as a finger lands on it, and goes on in once the finger has left.
        bool onTouch = false;
        float speed = 20;
    };

    explicit LitButtons(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
    const ElementList buttons;
};

}  // namespace hx
