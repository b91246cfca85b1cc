#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A fixed pattern of lamps, and buttons that go in and out to copy a stretch of it. A sprung button hands the copy
/// in, and each stretch that the buttons copy then is found for good. Solved when all are found; a wrong copy costs
/// nothing.
class PatternWindows : Mechanic {
public:
    struct Setup {
        /// One for each lamp of a stretch.
        ButtonGroups toggles;
        ButtonGroup submit;
        ElementList lamps;
        /// 1 for each lamp that is lit.
        Table<int> pattern;
        /// The first lamp of each stretch.
        Table<int> windows;
    };

    explicit PatternWindows(Setup setup);
    PuzzleState process();

private:
    bool copies(int firstLamp) const;
    void submit();

    const Setup setup;
    SpringButton submitter;
    std::vector<bool> found;
};

}  // namespace hx
