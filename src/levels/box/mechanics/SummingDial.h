#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// One dial that several buttons turn, each by its own number of stops round a full circle. Solved while the dial
/// stands on one of the accepted stops; from then on the buttons no longer turn it.
class SummingDial : Mechanic {
public:
    struct Setup {
        /// A full turn, with a stop for each of its `stops`.
        Ref<Element> dial;
        int stops = 360;
        ButtonGroups buttons;
        /// For each button, how far it turns the dial on.
        Table<int> steps;
        /// Where the dial counts as standing before the first press; it is not moved there.
        int start = 0;
        Table<int> accepted;
    };

    explicit SummingDial(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
    std::vector<SpringButton> buttons;
    int value = setup.start;
};

}  // namespace hx
