#pragma once

#include <span>
#include <string_view>

#include "levels/cage/puzzles/Grid.h"

namespace hx::Puzzles {

/// A grid of buttons with arrows. A lit button, when pushed, lights those that its arrow points at; an unlit one starts
/// the grid over. Solved by pushing the end button.
class ArrowsPuzzle {
public:
    /// (0, 1) is up, toward row 0; (0, 0) points nowhere.
    using Direction = glm::ivec2;

    struct Setup {
        ElementGrid arrows;
        ElementGrid buttons;
        Grid<Direction> directions;
        Cell start;
        Cell end;
    };

    /// Reads rows of the letters U, D, L and R; anything else points nowhere.
    static Grid<Direction> directionsOf(std::span<const std::string_view> rows);

    explicit ArrowsPuzzle(Setup setup);

    /// Lights the start button.
    void enable();
    /// Answers `solved`.
    bool process();
    bool isSolved() const { return solved; }

    bool solved = false;
    bool enabled = false;
    Grid<bool> activeButtons;

private:
    void clear();
    void reset();
    void tap(Cell cell);
    void activate(Cell cell);
    void pushArrowsPuzzleButton(Cell cell, bool pushed) const;
    void highlightArrowsPuzzleButton(Cell cell, bool highlighted) const;
    /// Lights the cells beyond `from`, up to the edge.
    void setAllAsActive(Cell from, Direction direction);
    bool isInDimensions(Cell testPos) const { return activeButtons.contains(testPos); }

    Setup setup;
};

}  // namespace hx::Puzzles
