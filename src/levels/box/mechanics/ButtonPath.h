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
        /// The two buttons that each path joins; -1, -1 for a shared segment.
        Table<std::array<int, 2>> joins;
        /// Segments that lie on two paths at once, and glow with each of them, twice as bright with both: the
        /// segment, then the two paths.
        Table<std::array<int, 3>> shared = {};
        /// The button that the trail counts as starting from before the first press, though it is not down; -1 for
        /// none, when the first press only marks where the trail starts.
        int start = -1;
    };

    explicit ButtonPath(Setup setup);
    PuzzleState process();

private:
    void moveTo(int index);
    void lightShared() const;
    /// Null when no path joins the two.
    Element* pathBetween(int first, int second) const;

    const Setup setup;
    const ElementList buttons;
    /// The button that is down and ends the trail, or -1.
    int currentButtonIndex;
};

}  // namespace hx
