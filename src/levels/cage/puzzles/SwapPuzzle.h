#pragma once

#include "levels/cage/puzzles/SwapBoard.h"

namespace hx::Puzzles {

/// Pieces that change places, two at a time, until they stand in a wanted arrangement.
class SwapPuzzle {
public:
    using Swap = Puzzles::Swap;

    struct Setup {
        ElementList swapElements;
        ElementList places;
        std::vector<int> initialPositions;
        /// Each gives the place of every piece, or of the first few.
        std::vector<std::vector<int>> solutions;
        /// Without a raise direction the pieces rise along their forward axis.
        SwapMotion motion = {};
        bool disableOnSolved = true;
    };

    explicit SwapPuzzle(const Setup& setup);

    void enable() { enabled = true; }
    /// Answers `solved`; with `disableOnSolved`, only in the event that solves it. The pieces glide in any case.
    bool process();
    bool isSolved() const { return solved; }

    bool solved = false;
    bool enabled = false;
    SwapBoard board;

private:
    bool matches(const std::vector<int>& arrangement) const;

    bool disableOnSolved;
    std::vector<std::vector<int>> solutions;
};

}  // namespace hx::Puzzles
