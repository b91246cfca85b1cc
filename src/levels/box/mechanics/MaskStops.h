#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A mask that turns while a button is held and runs back when it is let go. It must be let go at the right stops, in
/// order; any other starts the order again.
class MaskStops : Mechanic {
public:
    struct Setup {
        HoldButton::Setup button;
        Ref<Element> mask;
        int stops;
        Table<int> order;
    };

    explicit MaskStops(Setup setup);
    PuzzleState process();

private:
    void turnMask() const;

    const Setup setup;
    HoldButton button{setup.button};
    int entered = 0;
};

}  // namespace hx
