#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A figure to be drawn in one stroke: pressing one button after another lights the path between them. A move along no
/// path, or along a lit one, puts everything out.
class ButtonPath : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        ElementList paths;
        /// The two buttons that each path joins.
        Table<std::array<int, 2>> joins;
    };

    explicit ButtonPath(Setup setup);
    PuzzleState process();

private:
    void moveTo(int index);
    /// Null when no path joins the two.
    Element* pathBetween(int first, int second) const;

    const Setup setup;
    const ElementList buttons;
    /// The button that is down and ends the trail, or -1.
    int currentButtonIndex = -1;
};

}  // namespace hx
