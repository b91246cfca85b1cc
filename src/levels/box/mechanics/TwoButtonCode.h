#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A code of noughts and ones, entered on two buttons. The first press settles which button is which digit; a wrong
/// one clears the entry without a sound, and is itself lost.
class TwoButtonCode : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        Table<int> code;
    };

    explicit TwoButtonCode(Setup setup);
    PuzzleState process();

private:
    void enter(int button);

    const Setup setup;
    int entered = 0;
    /// Button 0 stands for the ones in this entry.
    bool mirrored = false;
};

}  // namespace hx
