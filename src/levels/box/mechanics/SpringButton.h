#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A button that goes in when tapped and comes back by itself. Its two lights glow as deep as it is.
class SpringButton : Mechanic {
public:
    struct Setup {
        ButtonGroup button;
        float speed = 20;
        /// On a real table, where it is small, it takes touches well beyond its cap.
        bool growsInAr = false;
    };

    explicit SpringButton(Setup setup);

    /// True in the event in which a tap sends it in. It ignores taps while it moves, and while it is not `live`.
    bool process(bool live = true);
    /// The finger is over it.
    bool isHit() const { return setup.button.button->hit; }

private:
    const Setup setup;
};

}  // namespace hx
