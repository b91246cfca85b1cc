#pragma once

#include "levels/box/mechanics/PressOrder.h"

namespace hx {

/// Buttons on turners, to be pressed in a fixed order that the player finds by trying. A press sends its button in and
/// turns its turner. A button that is due keeps its turner turned and its green lamp; one that is not keeps its yellow
/// lamp, and its turner turns back once the button is out. A miss costs nothing but the look of a button that was
/// right before. A press is taken only while every button is out. Both lamps of a button show until its first press.
class TriedPresses : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        ElementList turners;
        ElementList rightLamps, wrongLamps;
        Table<int> order;
        float pressSpeed = 40, turnSpeed = 40, backSpeed = 20;
    };

    explicit TriedPresses(Setup setup);
    /// Answers the state before this event's press.
    PuzzleState process();
    PuzzleState state() const { return order.state(); }

private:
    bool allOut() const;

    const Setup setup;
    const ElementList buttons;
    PressOrder order{setup.order, PressOrder::Miss::isIgnored};
};

}  // namespace hx
