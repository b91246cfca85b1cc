#pragma once

namespace hx::Puzzles {

/// The shape of a puzzle class, to start a new one from. A level makes the puzzle in its set-up, enables it when it can
/// be reached, and calls `process` on every event. A constructor passes distances and speeds through `scaledForMode`.
class TEMPLATE_PUZZLE {
public:
    void enable() { enabled = true; }
    void process() {}
    bool isSolved() const { return solved; }

    bool solved = false;
    bool enabled = false;
};

}  // namespace hx::Puzzles
