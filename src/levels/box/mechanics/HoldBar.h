#pragma once

#include "levels/box/mechanics/HoldButton.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A bar that rises in steps while the buttons are held in a set order, one button for each step. The button of the
/// step just done keeps the bar where it is, any other lowers it, and the round button empties it. Solved when full.
class HoldBar : Mechanic {
public:
    struct Setup {
        std::vector<ButtonGroup> holds;
        /// The button that raises each step, from the empty bar up.
        Table<int> order;
        Ref<Element> bar;
        ButtonGroup empty;
        /// The bar's level per second, while a button is held, and the bar's own glide to its level.
        float rate = 0.2f, glideSpeed = 1;
    };

    explicit HoldBar(Setup setup);
    PuzzleState process();

private:
    PuzzleState state() const;
    /// The change that button `k` makes while it is in, in bar levels per second.
    float pull(int k, int step) const;

    const Setup setup;
    std::vector<HoldButton> holds;
    SpringButton empty;
    float level = 0;
};

}  // namespace hx
