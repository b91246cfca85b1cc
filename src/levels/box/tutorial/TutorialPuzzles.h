#pragma once

#include "LevelBase56.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// The tutorial's three small puzzles. Lever and tiles start out of reach: the guide hands them over one by one.
class TutorialPuzzles : LevelBase56 {
public:
    static constexpr int lastStop = 4;

    TutorialPuzzles();
    BoxPuzzles process();

    SwapTiles tiles;
    /// The stop at which the token stands, or to which it is on its way.
    int t03Loc = 0;

private:
    static PuzzleState processDoor();
    PuzzleState processToken();

    const Vec3 t03StartPos;
};

}  // namespace hx
