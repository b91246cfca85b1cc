#pragma once

#include "LevelBase5.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/puzzles/SquareGridMover.h"

namespace hx {

/// The fifth cage. Three boxes turn when the boards on their faces are walked over: the first gives the star, which
/// opens the third; its three diamonds, lit in their sockets by the Fire spell, burn the covers off the code of the
/// lock over the second box. That box turns to its own board, and then back to the key ring that guards the key.
class Level5 : public CageLevel<Level5, LevelBase5Mechanisms> {
public:
    Level5();

    /// The board's walls, from the table that also draws it.
    static Puzzles::Grid<bool> wallsOf(int grid);

    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();
    static Puzzles::squareGridMover gridOf(int grid);

    bool processGrid2();
    bool processStarDial() const;
    bool processKeyRing();
    bool processStarSocket() const;
    /// Socket `socket` takes one diamond. The Fire spell lights it, and its heat ray burns away the cover of the board
    /// above it, which shows one wheel of the lock.
    void processSocket(int socket) const;
    bool processDiamonds() const;
    bool processGem3Lever() const;

    Puzzles::squareGridMover grid1 = gridOf(1);
    Puzzles::squareGridMover grid2 = gridOf(2);
    Puzzles::squareGridMover grid3 = gridOf(3);
};

}  // namespace hx
