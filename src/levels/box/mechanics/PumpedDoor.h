#pragma once

#include "levels/box/mechanics/PressSequence.h"

namespace hx {

/// Sprung levers whose forward strokes charge a door open, each lever up to its share, while the charges leak away.
/// Behind the door, buttons are to be pressed in a fixed order, each within reach only while the door stands open far
/// enough for it.
class PumpedDoor : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList levers;
        Ref<Element> door;
        ButtonGroups buttons;
        Table<int> order;
        /// How far open the door must stand, beyond this, for each button to be reached.
        Table<float> reach;
    };

    explicit PumpedDoor(Setup setup);
    /// Answers the state before this event's press.
    PuzzleState process();

private:
    void pump();

    const Setup setup;
    PressSequence code;
    std::vector<float> charges;
};

}  // namespace hx
