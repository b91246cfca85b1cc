#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx::Puzzles {

enum class ColorSquareColor { Gold = 0, Blue = 1 };

/// Rings of slots that may share some, filled with squares of two colours. A quarter turn of a ring's knob shifts its
/// squares by one slot. Solved when every slot shows its colour.
class RotatingColorPuzzle {
public:
    struct Setup {
        ElementList rotators;
        /// The slots of each ring. A clockwise turn moves squares toward the end of the list.
        std::vector<ElementList> empties;
        /// Each starts on the slot nearest to it, and every slot must get one.
        ElementList squareElements;
        std::vector<ColorSquareColor> colors;
        std::vector<std::vector<ColorSquareColor>> solution;
        float moveSpeed = 0.5f;
    };

    struct ColorSquare {
        Ref<Element> empty;  ///< The slot that it stands on or heads for.
        Ref<Element> square;
        ColorSquareColor color;
    };

    explicit RotatingColorPuzzle(Setup setup);

    void enable() { enabled = true; }
    /// True once the puzzle is solved.
    bool process();
    bool isSolved() const { return solved; }
    const std::vector<std::vector<ColorSquareColor>>& solution() const { return setup.solution; }

    bool solved = false;
    bool enabled = false;
    std::vector<ColorSquare> colorSquares;

private:
    bool areAllSquaresOnTarget() const;
    /// The direction 1 moves the squares of that ring toward the head of its list, and -1 toward the end.
    void spinSquares(int ring, int direction);
    void swapSquares(const Element* one, const Element* other);
    ColorSquare* getSquareOnEmpty(const Element* empty);
    void updateSolved();

    Setup setup;
    float currentDelta = 0;  ///< Turn toward the next shift, of whichever knobs.
    bool solvedDirty = true;
};

}  // namespace hx::Puzzles
