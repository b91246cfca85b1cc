#pragma once

#include "levels/box/mechanics/Mechanic.h"
#include "levels/box/mechanics/ResetTimer.h"

namespace hx {

/// Tiles to be turned face up in a fixed order; tile 0 is up from the start. A tile out of turn shows its cross, and a
/// second later all turn back. A tile is face up at its start.
class FlipOrder : Mechanic {
public:
    struct Setup {
        ElementList tiles;
        /// For each tile, the face of a right tap and that of a wrong one.
        ElementList rightFaces, wrongFaces;
        /// Without tile 0.
        Table<int> order;
    };

    explicit FlipOrder(Setup setup);
    PuzzleState process();

private:
    bool isDone() const { return turned == setup.order.size(); }
    void tap(int index);
    void turnBack();

    const Setup setup;
    size_t turned = 0;
    /// Runs while a wrong tile shows.
    ResetTimer resetTimer;
};

}  // namespace hx
