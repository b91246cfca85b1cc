#pragma once

#include <limits>
#include <optional>

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A dial that turns freely: each press of its button kicks it faster, and it slows down by itself. Solved when it
/// comes to rest at its goal, or, with a gauge, when turning fast has filled the gauge.
class CoastingDial : Mechanic {
public:
    /// A gauge that rises while the dial turns faster than `above`, by `rate` of the speed each second. It never
    /// falls, and the puzzle is done in tenths of it.
    struct Gauge {
        Ref<Element> slider;
        float above = 1;
        float rate = 0.1f;
    };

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
        /// A press kicks it only while it stands nearest its start mark; elsewhere the button just goes in.
        bool kicksAtStart = false;
        /// Until it is solved it never turns slower than this.
        float leastSpeed = 0;
        std::optional<Gauge> gauge;
    };

    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    explicit CoastingDial(Setup setup);
    /// Answers the state before this event's press.
    PuzzleState process();

private:
    PuzzleState state() const;

    const Setup setup;
    SpringButton button;
    /// Turns per second, clockwise.
    float speed = 0;
};

}  // namespace hx
