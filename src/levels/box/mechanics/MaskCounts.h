#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Holding one button winds a mask forward, which then creeps back. Another button counts presses at the position
/// where the mask stands; every position must be given its own number, and one more clears it.
class MaskCounts : Mechanic {
public:
    struct Control {
        Ref<Element> button;
        /// All follow the button.
        ElementList lights;
    };

    struct Setup {
        Ref<Element> mask;
        Control winder, counter;
        /// The number of presses that each position wants.
        Table<int> maxima;
        /// One for each of those presses, position by position.
        ElementList leds;
    };

    explicit MaskCounts(Setup setup);
    PuzzleState process();

private:
    /// Keeps the button in for as long as the finger is on it. True when a push begins.
    static bool hold(const Control& control, float speed, bool takesPresses);
    void turnMask() const;
    void showCounts() const;

    const Setup setup;
    std::vector<int> counts;
};

}  // namespace hx
