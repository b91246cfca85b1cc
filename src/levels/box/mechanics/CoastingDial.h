#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A dial that turns freely: each press of its button kicks it faster, and it slows down by itself. Solved when it
/// comes to rest at its goal.
class CoastingDial : Mechanic {
public:
    struct Setup {
        SpringButton::Setup button;
        /// One turn over its clip.
        Ref<Element> dial;
        /// Its marks, evenly round; it rests on the one it stands nearest.
        int marks = 8;
        int start = 0, goal = 0;
        /// In turns per second: what a press adds, and the most it can turn.
        float kick = 1;
        float topSpeed = 3;
        /// Turns per second that it loses each second.
        float friction = 1;
    };

    explicit CoastingDial(Setup setup);
    /// Answers the state before this event's press.
    PuzzleState process();

private:
    const Setup setup;
    SpringButton button;
    /// Turns per second, clockwise.
    float speed = 0;
};

}  // namespace hx
