#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx::Puzzles {

/// A knob moves all squares along a ring of places, except those that a raised blocker or another square holds back.
/// Solved when the wanted places are all taken.
class SquareRotatorPuzzle {
public:
    struct Setup {
        Ref<Element> rotator;
        /// A clockwise turn moves squares toward the end of the list.
        ElementList places;
        ElementList squares;
        /// One for each blocker. A blocker whose entry is null is toggled by every button.
        ElementList buttons;
        ElementList blockers;
        /// Each blocker stands between this place and the next.
        std::vector<int> blockIndexes;
        std::vector<int> startingPositions;
        std::vector<int> solution;
        float moveSpeed = 0.2f;
    };

    explicit SquareRotatorPuzzle(Setup setup);

    void enable() { enabled = true; }
    /// True once the puzzle is solved.
    bool process();
    bool isSolved() const { return solved; }

    bool solved = false;
    bool enabled = false;
    std::vector<int> squarePositions;

private:
    bool areAllSquaresOnTarget() const;
    bool checkSolution() const;
    bool isTaken(int place) const;
    bool isBlocked(int gap) const;
    bool tryMove(int& position, int direction);
    void spinSquares(int direction);
    void processButton(int index);

    Setup setup;
    ElementList autoBlockers;
    float currentDelta = 0;  ///< Turn toward the next move.
    std::vector<bool> movedThisSpin;
};

}  // namespace hx::Puzzles
