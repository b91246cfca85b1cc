#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A button that stays in for as long as the finger is on it. Its two lights glow as deep as it is.
class HoldButton : Mechanic {
public:
    struct Setup {
        ButtonGroup button;
        float speed = 20;
        /// Let go on its way down, it turns back at once instead of going all the way first.
        bool turnsBack = false;
    };
    enum class Move { None, In, Out };

    explicit HoldButton(Setup setup);

    /// Answers the move that begins in this event. It only goes in while it is `live`.
    Move process(bool live = true);
    /// Sends it back under the finger, which must press again.
    void throwOut() const;

    /// The finger is on it, whether it gave way or not.
    bool isTouched() const { return setup.button.button->focused; }
    /// The finger is on it, and it is in or on its way there.
    bool isHeld() const { return isTouched() && setup.button.button->animTargetHotspot == 1; }
    bool isFullyIn() const { return isAtEnd(setup.button.button); }

private:
    const Setup setup;
};

}  // namespace hx
