#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers to be pushed home in one order. One that arrives out of turn sends them all back, without a sound.
class OrderedLevers : Mechanic {
public:
    struct Setup {
        ElementList levers;
        Table<int> order;
        /// The second half of the order brings the levers back to their starts, once all are home.
        bool andBack = false;
    };

    explicit OrderedLevers(Setup setup);
    /// Answers the state before this event. The progress is -1 while the levers run back.
    PuzzleState process();

private:
    static constexpr int runningBack = -1;

    void followFinger();
    bool isOutOfTurn(int lever) const;
    void runBack();
    bool isBack() const { return setup.andBack && pushed >= half(); }
    int half() const { return static_cast<int>(setup.order.size()) / (setup.andBack ? 2 : 1); }
    /// Where the lever's move of this half ends.
    bool isThere(const Element* lever) const { return isBack() ? isAtStart(lever) : isAtEnd(lever); }

    const Setup setup;
    int pushed = 0;
};

}  // namespace hx
