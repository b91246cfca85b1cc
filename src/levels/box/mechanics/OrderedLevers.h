#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers to be pushed home in one order. One that arrives out of turn sends them all back, without a sound.
class OrderedLevers : Mechanic {
public:
    struct Setup {
        ElementList levers;
        Table<int> order;
    };

    explicit OrderedLevers(Setup setup);
    /// Answers the state before this event. The progress is -1 while the levers run back.
    PuzzleState process();

private:
    static constexpr int runningBack = -1;

    void followFinger();
    bool isOutOfTurn(int lever) const;
    void runBack();

    const Setup setup;
    int pushed = 0;
};

}  // namespace hx
