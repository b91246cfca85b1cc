#pragma once

#include "levels/box/mechanics/Board.h"
#include "levels/box/mechanics/SwapMotion.h"

namespace hx {

/// A tile that swipes walk over a board, changing places with the tile it steps onto. It must step onto the cells of a
/// route one after the other, from either end of it; any other step starts the route again. Each cell has a mark,
/// which stands at its end everywhere but under the walking tile, where it sinks to its start.
class SwipedRoute : Mechanic {
public:
    struct Setup {
        Ref<Element> camera;
        /// One for each cell, standing in it; the first is the one that walks.
        ElementList tiles;
        /// One for each cell.
        ElementList marks;
        Board board;
        /// The cells in the order of one way along it.
        Table<int> route;
        SwapMotion::Setup motion{.speed = 5, .scrapes = true};
    };

    explicit SwipedRoute(Setup setup);
    PuzzleState process();
    bool isSwapping() const { return motion.isRunning(); }

private:
    PuzzleState state() const { return {forward + backward, static_cast<int>(setup.route.size())}; }
    void step(int target);
    void count(int cell);

    const Setup setup;
    SwapMotion motion;
    /// The cell of each tile.
    std::vector<int> cells;
    /// The cells walked so far along the route from its first cell, and from its last.
    int forward = 0, backward = 0;
};

}  // namespace hx
