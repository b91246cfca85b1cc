#pragma once

#include <vector>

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
        /// Without the tiles that are up from the start.
        Table<int> order;
        /// Orders that run beside the first, each at its own pace: a tap is right where it is the next tile of any of
        /// them, and it takes each of those one tile on.
        std::vector<Table<int>> moreOrders;
        /// The tiles that are up from the start, and again after every turn back; they cannot be tapped.
        Table<int> open = {0};
    };

    explicit FlipOrder(Setup setup);
    PuzzleState process();

private:
    bool isDone() const;
    void tap(int index);
    void turnBack();
    /// Every order, the first one first.
    const Table<int>& orderAt(size_t k) const { return k == 0 ? setup.order : setup.moreOrders[k - 1]; }

    const Setup setup;
    /// How far each order has come.
    std::vector<size_t> turned;
    /// Runs while a wrong tile shows.
    ResetTimer resetTimer;
};

}  // namespace hx
