#pragma once

#include "levels/box/mechanics/PressSequence.h"

namespace hx {

/// A press sequence that one more button plays to the player, on the bulbs of the others.
class ShownSequence : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// The last starts the show.
        ButtonGroups buttons;
        /// One for each of the others, in their order; a list may hold more.
        ElementList bulbs;
        Table<int> order;
    };

    explicit ShownSequence(Setup setup);
    PuzzleState process();

private:
    void processShowButton();
    void showStep() const;

    const Setup setup;
    PressSequence sequence;
    /// The step that is being shown, with its fraction; 0 between shows.
    float lightsCounter = 0;
};

}  // namespace hx
