#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A token in the middle of a cross, with a lamp at the end of each arm. One lamp after another of a fixed order lights
/// for a beat. A swipe sends the token down an arm and back; it counts when that arm's lamp is fully lit, and any other
/// swipe starts the count again. Swipes and the beat go on only while the side is in view.
class SwipeLamps : Mechanic {
public:
    struct Setup {
        Ref<Element> camera;
        Ref<Element> token;
        /// Where the token stands at the end of each arm (down, left, up, right), and then the middle.
        ElementList places;
        /// Of the arms in the same order; each lit at its end.
        ElementList lamps;
        /// The arm whose lamp lights at each beat.
        Table<int> order;
        /// Right swipes in a row that solve it, and the steps that its progress counts.
        int swipes = 12, steps = 15;
        /// Seconds.
        float beat = 1;
        /// World units a second, before the factor of a real table.
        float tokenSpeed = 2;
        float lampSpeed = 10;
    };

    explicit SwipeLamps(Setup setup);
    PuzzleState process();

private:
    PuzzleState state() const { return {count == setup.swipes ? setup.steps : count, setup.steps}; }
    void takeSwipe();
    void keepBeat();
    void moveToken();

    const Setup setup;
    const int middle;
    /// The place the token heads for; only in the middle does it take a swipe.
    int heading;
    int count = 0;
    /// Of the lamp that is lit, in the order.
    int lit = 0;
    float beatAt = 0;
};

}  // namespace hx
