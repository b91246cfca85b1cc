#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that spring back at once, unless a window is open: holding the timer button opens one for as long again as
/// it was held, and bulbs glow while it lasts. When it closes, the buttons that are in come out together. Solved when
/// all are in at once.
class HeldWindow : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        /// One for each button, lit while the window is open.
        ElementList bulbs;
        ButtonGroup timer;
    };

    explicit HeldWindow(Setup setup);
    PuzzleState process();

private:
    bool isOpen() const;
    void processTimer(bool solved);

    const Setup setup;
    float pressedAt = 0, closesAt = 0;
};

}  // namespace hx
