#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A row of lamps that charge yellow one after another while the charge is on, and turn green one at a time. Each lamp
/// is a step when yellow and another when green; the last green one brings the rest of the steps, so that a nearly
/// converted row does not look finished.
class LedCharger : Mechanic {
public:
    struct Setup {
        /// The two lamps of each place, in the order in which they charge.
        ElementList yellow;
        ElementList green;
        int total;
        /// Held, it charges; each press of the other turns the first charged lamp green.
        ButtonGroup charge;
        ButtonGroup convert;
    };

    explicit LedCharger(Setup setup);
    PuzzleState process();

    PuzzleState state() const;
    /// Starts the first dark lamp once the one before it is fully yellow.
    void chargeNext() const;
    /// The first charged lamp that is still yellow turns green at once.
    void convertFirst() const;

private:
    const Setup setup;
    HoldButton charger;
};

}  // namespace hx
