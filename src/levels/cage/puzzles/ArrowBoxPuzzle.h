#pragma once

#include "levels/cage/puzzles/Grid.h"

namespace hx::Puzzles {

/// A grid of tiles that wraps around, seen through a window that shows the current one. The level moves the current
/// cell and judges it. Columns run against the window's up axis, and rows against its forward axis.
class ArrowBoxPuzzle {
public:
    struct Setup {
        Ref<Element> window;
        ElementGrid arrows;
        float arrowSpacing = 0.053f;
        Cell start;
        float smoothTime = 0.25f;
        /// Tiles beyond the current one's neighbours are hidden, so that those that wait at the window's rim do not
        /// show through one another.
        bool hidesFarTiles = false;
    };

    explicit ArrowBoxPuzzle(Setup setup);

    void enable() { enabled = true; }
    void process();
    /// It has no solution of its own.
    bool isSolved() const { return solved; }

    // Ignored until the current tile has come to rest in the window.
    void moveRight() { move({1, 0}); }
    void moveLeft() { move({-1, 0}); }
    void moveUp() { move({0, -1}); }
    void moveDown() { move({0, 1}); }

    Cell current() const { return {currentX, currentY}; }

    int currentX;
    int currentY;
    bool solved = false;
    bool enabled = false;

private:
    void move(Cell step);
    /// From the current cell, round the edges where that is shorter.
    Cell shortWayTo(Cell cell) const;
    bool isNeighbour(Cell cell) const;
    Vec3 targetOf(Cell cell) const;

    Setup setup;
    Grid<Vec3> arrowVelocities;
};

}  // namespace hx::Puzzles
