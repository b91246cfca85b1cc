#pragma once

#include <optional>

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A mask that turns while a button is held and runs back when it is let go. It must be let go at the right stops, in
/// order; any other starts the order again.
///
/// With `turnsAlone` the mask instead goes round by itself while its side is in view, and the button is judged while it
/// is held: holding it as the mask stands at the next stop counts that stop, and holding on while the mask comes to a
/// stop other than that one or the one just counted starts the order again.
class MaskStops : Mechanic {
public:
    struct Turning {
        /// Turns per second.
        float speed;
        Ref<Element> sideCamera;
    };
    struct Setup {
        HoldButton::Setup button;
        Ref<Element> mask;
        int stops;
        Table<int> order;
        std::optional<Turning> turnsAlone = std::nullopt;
    };

    explicit MaskStops(Setup setup);
    PuzzleState process();

private:
    void turnMask() const;
    void turnAlone(bool solved) const;
    void judgeHeld(int stop);

    const Setup setup;
    HoldButton button{setup.button};
    int entered = 0;
};

}  // namespace hx
