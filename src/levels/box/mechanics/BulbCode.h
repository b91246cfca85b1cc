#pragma once

#include "levels/box/mechanics/PressOrder.h"

namespace hx {

/// Tiles with a button on the front and a bulb on both faces. Each press of button 0 turns them over and lights another
/// bulb; after the last, the tiles' buttons are to be pressed in the order in which their bulbs lit.
class BulbCode : Mechanic {
public:
    struct Setup {
        ElementList tiles;
        /// Button 0, then one for each tile's front, then one for each back, which never shows.
        ButtonGroups buttons;
        /// One for each button.
        ElementList bulbs;
        /// The bulb of each phase, or -1. The last phase goes over into the first by itself.
        Table<int> phaseBulbs;
        Table<int> order;
    };

    explicit BulbCode(Setup setup);
    PuzzleState process();

private:
    bool isLastPhase() const { return phase + 1 == std::ssize(setup.phaseBulbs); }
    void processButton(int index, bool solved);

    const Setup setup;
    PressOrder order{setup.order};
    int phase = 0;
};

}  // namespace hx
