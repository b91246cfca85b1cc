#pragma once

#include <array>

namespace hx {

/// How far a puzzle has come, as its rules see it in one event.
struct PuzzleState {
    int progress = 0;
    /// The number of its steps; never 0.
    int total = 1;
    bool solved = progress == total;

    /// For a part that must get from 0 to the very end of its clip.
    static PuzzleState inTenths(float share) { return {static_cast<int>(share * 10), 10}; }

    /// The steps are the indices below `total`, and `isDone` says which are done.
    template <class Test>
    static PuzzleState counting(size_t total, Test isDone) {
        int progress = 0;
        for (int step = 0; step < static_cast<int>(total); ++step) progress += isDone(step) ? 1 : 0;
        return {progress, static_cast<int>(total)};
    }
};

/// The puzzles on sides A, D and C.
using BoxPuzzles = std::array<PuzzleState, 3>;

}  // namespace hx
