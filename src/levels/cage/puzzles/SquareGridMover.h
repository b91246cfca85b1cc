#pragma once

#include <array>

#include "levels/cage/puzzles/Grid.h"

namespace hx::Puzzles {

/// Four buttons walk a mover over a grid, and each tile that it leaves flips. Solved when all others are flipped.
class squareGridMover {
public:
    struct Setup {
        Ref<Element> mover;
        ElementGrid places;    ///< Where the mover stands. Those of walls play a ripple at the end.
        ElementGrid elements;  ///< The tiles, flipped at the end of their clip.
        Grid<bool> walls;
        /// Up, down, left, right.
        std::array<Ref<Element>, 4> buttons;
        Cell start;
        float moveSpeed = 0.2f;
        float buttonSpeedMulti = 1.5f;
    };

    explicit squareGridMover(Setup setup);

    void enable() { enabled = true; }
    /// True once the puzzle is solved.
    bool process();
    bool isSolved() const { return solved; }

    Cell moverCell() const { return {moverX, moverY}; }

    int moverX;
    int moverY;
    bool solved = false;
    bool enabled = false;

private:
    void processPresses();
    void stepTo(Cell cell);
    bool areOthersFlipped() const;
    void ripple() const;

    Setup setup;
};

}  // namespace hx::Puzzles
