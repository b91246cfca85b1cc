#pragma once

#include <optional>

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
        /// Held, it charges; each press of the other turns the first charged lamp green. Without them the level
        /// charges and converts by calls of its own, and does not call `process`.
        ButtonGroup charge{};
        ButtonGroup convert{};
        /// 0 turns a lamp green at once. Otherwise its green one lights up through its clip at this pace, and the next
        /// waits until it has.
        float convertSpeed = 0;
    };

    explicit LedCharger(Setup setup);
    PuzzleState process();

    PuzzleState state() const;
    /// Starts the first dark lamp once the one before it is fully yellow.
    void chargeNext() const;
    /// The first charged lamp that is still yellow turns green.
    void convertFirst() const;

private:
    const Setup setup;
    std::optional<HoldButton> charger;
};

}  // namespace hx
