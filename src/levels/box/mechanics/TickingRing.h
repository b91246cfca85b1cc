#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Rotators that make a quarter turn every second. A button stops the marked one and passes the mark on, another frees
/// them all. Solved when all stand on stop 0.
class TickingRing : Mechanic {
public:
    struct Setup {
        /// Each rotator carries a wheel, which is lit while it has the mark.
        ElementList rotators, wheels;
        /// The stop on which each starts.
        Table<int> start;
        /// The rotators in the order in which the mark comes to them.
        Table<int> order;
        SpringButton::Setup stopButton, resetButton;
    };

    explicit TickingRing(Setup setup);
    PuzzleState process();

private:
    void tick();
    void moveMark(size_t place);

    const Setup setup;
    SpringButton stopButton, resetButton;
    /// A place in the order. The rotators before it stand still.
    size_t marked = 0;
    float lastTurnTime = 0;
};

}  // namespace hx
