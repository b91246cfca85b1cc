#pragma once

#include <optional>

#include "levels/box/mechanics/LeverPad.h"

namespace hx {

/// A light on a square field of LEDs that must walk a fixed route of cells, one neighbour at a time. A step onto the
/// next cell of the route counts; any other step starts the count again, and the light goes there all the same, so
/// that it must come back to the route's first cell. The light starts there, which counts as the first cell reached.
///
/// Two levers steer it, the first by rows (its start up), the second by columns (its start left). Without a button
/// they are sprung and each pull steps the light. With one, they stay where they are let go, and a press steps the
/// light the way the levers at an end point, diagonally where both are, and sends them back to the middle.
class LightRoute : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// By cell, row by row.
        ElementList leds;
        int columns = 4;
        /// The cells in order; the light starts on the first.
        Table<int> route;
        Ref<Element> rowLever, columnLever;
        ButtonGroup button{};
    };

    explicit LightRoute(Setup setup);
    PuzzleState process();

    int cell() const { return lit; }

private:
    /// The cell that a press of the button steps the light to in this event, or -1.
    int pressedStep(bool solved);
    void release(Element* lever) const;
    void step(int to);

    const Setup setup;
    const int rows;
    LeverPad pad;
    int reached = 1;
    int lit;
};

}  // namespace hx
