#pragma once

#include "levels/box/mechanics/PressOrder.h"

namespace hx {

/// Buttons that spring back, to be pressed in a fixed order. A wrong one starts the order again, without a sound.
class PressSequence : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        Table<int> order;
        float speed = 20;
        /// With a puzzle's number, the buttons move until the box rules mark it finished; without, until it is solved.
        int puzzle = -1;
        /// From then on they are out of reach as well.
        bool locks = false;
        /// A press counts even on a button that has not sprung back.
        bool takesMovingButtons = false;
    };

    explicit PressSequence(Setup setup);
    /// Answers the state before this event's press.
    PuzzleState process();
    PuzzleState state() const { return order.state(); }

private:
    const Setup setup;
    const ElementList buttons;
    PressOrder order{setup.order};
};

}  // namespace hx
