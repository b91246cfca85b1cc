#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Symbol wheels that all step on one place a second. A lever picks a wheel and a button holds the picked one still
/// while the others turn on; moving the lever lets it go. Solved once every wheel shows its home, and then they stop.
class HeldWheels : Mechanic {
public:
    struct Setup {
        ElementList wheels;
        /// Its stop k picks wheel k.
        Ref<Element> lever;
        /// In place of `lever`: two-stop levers that pick the wheel by their ends as binary digits, the first the
        /// lowest.
        ElementList pickLevers{};
        ButtonGroup button;
        /// The place of each wheel at the start.
        Table<int> start;
        /// Where the wheels are seen, for their sound.
        Ref<Element> camera;
    };

    static constexpr int places = 4;

    explicit HeldWheels(Setup setup);
    PuzzleState process();

private:
    /// The wheel that the button holds, or -1.
    int held() const;
    void step(bool solved);
    void sound(int heldWheel) const;

    const Setup setup;
    const ElementList levers;
    float lastStep = 0;
};

}  // namespace hx
