#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// Dials that turn only while their buttons are held, each at its own rate, and settle on the nearest of their stops
/// once let go. While every dial rests on its target and no button is held, a release button can be pressed: it stays
/// in, and solves the puzzle once it is past its middle.
class HeldTurners : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// Button k turns dial k.
        std::vector<ButtonGroup> holds;
        ElementList dials;
        /// Of each dial, in turns per second; a negative one turns it back.
        Table<float> rates;
        int stops = 8;
        /// The stop on which each dial must rest.
        Table<int> targets;
        ButtonGroup release;
        float speed = 20;
    };

    explicit HeldTurners(Setup setup);
    PuzzleState process();

private:
    bool anyTouched() const;
    bool onTargets() const;
    void turn() const;

    const Setup setup;
    std::vector<HoldButton> holds;
};

}  // namespace hx
