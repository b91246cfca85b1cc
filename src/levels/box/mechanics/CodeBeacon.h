#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// Shows a code of noughts and ones: a dial turns while a button is held, and lights the lamp it points at if that
/// digit is a one. After the last lamp comes a stop without one.
class CodeBeacon : Mechanic {
public:
    struct Setup {
        int puzzle;
        HoldButton::Setup button;
        Ref<Element> dial;
        ElementList leds;
        Table<int> code;
        /// Turns per second while the button is held.
        float turnSpeed = 0.2f;
        /// The button no longer goes in once the box has taken the puzzle as done.
        bool locksWhenFinished = true;
    };

    explicit CodeBeacon(Setup setup);
    void process();

private:
    const Setup setup;
    HoldButton button{setup.button};
};

}  // namespace hx
