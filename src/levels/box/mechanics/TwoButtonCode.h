#pragma once

#include <array>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A code of noughts and ones, entered on two buttons. The first press settles which button is which digit; a wrong
/// one clears the entry without a sound, and is itself lost.
class TwoButtonCode : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        Table<int> code;
        /// Both readings of the buttons are followed side by side, each from its own start, so that a press that
        /// breaks one entry still counts in the other.
        bool readingsApart = false;
    };

    explicit TwoButtonCode(Setup setup);
    PuzzleState process();

private:
    void enter(int button);

    const Setup setup;
    int entered = 0;
    /// Button 0 stands for the ones in this entry.
    bool mirrored = false;
    /// With the readings apart: the digits entered in each, button 0 as a nought and as a one.
    std::array<int, 2> readings{};
};

}  // namespace hx
