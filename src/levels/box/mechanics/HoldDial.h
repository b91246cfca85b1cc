#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A dial that climbs while its button is held and runs back once the button is let go. Each release counts the stop
/// that the dial is nearest, and the puzzle wants a number of releases on each inner stop; one release more than
/// wanted on any stop clears every count.
class HoldDial : Mechanic {
public:
    struct Setup {
        int puzzle;
        HoldButton::Setup button;
        Ref<Element> dial;
        /// Evenly spaced from 0 to 1. A release on the first or the last counts nothing.
        int stops = 6;
        /// How many releases each inner stop wants; with none, releases are not counted.
        Table<int> wanted;
        /// Along the dial, per second.
        float climbSpeed = 0.2f, returnSpeed = 1.5f;
        /// The button no longer goes in once the box has taken the puzzle as done.
        bool locksWhenFinished = true;
    };

    explicit HoldDial(Setup setup);
    PuzzleState process();

private:
    void count();

    const Setup setup;
    HoldButton button{setup.button};
    std::vector<int> counts;
};

}  // namespace hx
