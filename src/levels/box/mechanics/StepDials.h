#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Dials that each have a button which sends them on by one stop. Solved when each shows its own.
class StepDials : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// One of each for every dial.
        ElementList dials;
        ButtonGroups buttons;
        int stops;
        /// The stop of each dial.
        Table<int> targets;
    };

    explicit StepDials(Setup setup);
    PuzzleState process();

private:
    const Setup setup;
    std::vector<SpringButton> buttons;
};

}  // namespace hx
