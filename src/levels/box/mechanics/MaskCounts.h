#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// Holding one button winds a mask forward, which then creeps back. Another button counts presses at the position
/// where the mask stands; every position must be given its own number, and one more clears it.
class MaskCounts : Mechanic {
public:
    struct Setup {
        Ref<Element> mask;
        HoldButton::Setup winder, counter;
        /// The number of presses that each position wants.
        Table<int> maxima;
        /// One for each of those presses, position by position.
        ElementList leds;
    };

    explicit MaskCounts(Setup setup);
    PuzzleState process();

private:
    void turnMask() const;
    void showCounts() const;

    const Setup setup;
    HoldButton winder{setup.winder}, counter{setup.counter};
    std::vector<int> counts;
};

}  // namespace hx
