#pragma once

#include "levels/cage/puzzles/SwapBoard.h"

namespace hx::Puzzles {

/// A group of places, and the sum that the pieces on them must reach.
struct MathSwapPuzzleConstraint {
    ElementList elements;
    int value;
};

/// Numbered pieces that change places until every group has its sum. They rise along their forward axis.
class MathSwapPuzzle {
public:
    using Swap = Puzzles::Swap;

    struct Setup {
        ElementList swapElements;
        std::vector<int> swapValues;
        ElementList places;
        std::vector<int> initialPositions;
        std::vector<MathSwapPuzzleConstraint> constraints;
        SwapMotion motion = {};
    };

    explicit MathSwapPuzzle(const Setup& setup);

    void enable() { enabled = true; }
    void process();
    bool isSolved() const { return solved; }
    const Swap* getSwapInPlace(const Element* place) const { return board.getSwapInPlace(place); }

    bool solved = false;
    bool enabled = false;
    SwapBoard board;

private:
    std::vector<MathSwapPuzzleConstraint> constraints;
};

/// The same with gaps, each held by an empty piece that can only be tapped second. Pieces move with their places.
class SwapWithEmptiesAndMathPuzzle {
public:
    using Swap = Puzzles::Swap;

    struct Setup {
        ElementList swapElements;
        ElementList places;
        std::vector<bool> empties;
        std::vector<MathSwapPuzzleConstraint> constraints;
        std::vector<int> swapValues;
        std::vector<int> initialPositions;
        /// Without a raise direction the pieces do not rise.
        SwapMotion motion = {};
    };

    explicit SwapWithEmptiesAndMathPuzzle(const Setup& setup);

    void enable() { enabled = true; }
    void process();
    bool isSolved() const { return solved; }
    const Swap* getSwapInPlace(const Element* place) const { return board.getSwapInPlace(place); }

    bool solved = false;
    bool enabled = false;
    SwapBoard board;

private:
    std::vector<MathSwapPuzzleConstraint> constraints;
};

}  // namespace hx::Puzzles
