#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A tracker whose track rides on a lever. Holding the lever presses the button on it, and while that button is fully
/// in the tracker climbs from one end of the track to the other and the killers run through their clips; sliding the
/// lever carries the track out of their way. A killer that meets the tracker sends it and every killer back to their
/// starts and lets go of the finger. Let go, everything stands where it is.
class SteeredRun : Mechanic {
public:
    /// How near a killer must come, on every axis.
    static constexpr float reach = 0.05f;

    struct Setup {
        Ref<Element> lever;
        /// The button on the lever, which only the lever presses, with its lights.
        ButtonGroup button;
        Ref<Element> tracker;
        /// The two ends of the track, which the lever carries.
        Ref<Element> foot, head;
        ElementList killers;
        /// In clips per second.
        float speed = 0.1f;
        /// The first killer's speed, and how much faster each next one runs.
        float killerSpeed = 0.15f, killerStep = 0.035f;
        float buttonSpeed = 20;
    };

    explicit SteeredRun(Setup setup);
    PuzzleState process();

private:
    void pressButton(bool solved) const;
    void run() const;
    void throwBack() const;
    void placeTracker() const;

    const Setup setup;
};

}  // namespace hx
