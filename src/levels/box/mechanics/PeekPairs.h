#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// Face-down tiles that hide pairs of values. Picking two of equal value one after the other settles them face up;
/// picking a second of another value marks both, and both are let go. While the button is held, every tile that has
/// not settled turns face up. A tile's clip has it face up at 0 and face down at 0.5; each tile carries a face that
/// shows it picked and one that shows a mismatch, each hidden at 0 and shown at 1.
class PeekPairs : Mechanic {
public:
    struct Setup {
        ElementList tiles, picked, mismatched;
        /// What each tile hides; equal values are a pair.
        Table<int> values;
        HoldButton::Setup peek;
        float speed = 4;
    };

    explicit PeekPairs(Setup setup);
    PuzzleState process();

private:
    bool isSettled(size_t tile) const { return setup.values[tile] == settled; }
    void pick();
    /// Turns the tiles that have not settled as the button goes in or out.
    void peek(HoldButton::Move move);

    static constexpr int settled = -1;
    /// The values of settled tiles are struck out.
    Setup setup;
    HoldButton button{setup.peek};
};

}  // namespace hx
