#pragma once

#include "levels/box/mechanics/MazeFigure.h"
#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A tile that swipes move from its home cell, up to a number of moves, and that the replay button walks back the way
/// it came: on every cell of the way home, and on the home cell last, it stamps the layer of symbols that the number
/// of moves chose. A grey twin stands in for the tile while no more moves are taken. The reset clears every stamp.
class StampWalk : Mechanic {
public:
    struct Setup {
        Ref<Element> camera;
        /// The tile, and a marker for each cell; the tile's own cell is its home.
        Ref<Element> tile;
        ElementList cells;
        Board board;
        Ref<Element> full;
        int home;
        int moves = 4;
        SpringButton::Setup replay, reset;
        /// Layers of symbols, one in each cell per layer, numbered layer by layer: n moves stamp layer n - 1.
        ElementList stamps;
        /// The symbol that each cell must show in the end, as an index into `stamps`.
        Table<int> goal;
    };

    explicit StampWalk(Setup setup);
    PuzzleState process();

private:
    void stamp(int cell) const;
    void clearMoves();

    const Setup setup;
    MazeFigure walker;
    SpringButton replay, reset;
    /// The cells that the moves reached, in order.
    std::vector<int> way;
    /// The layer being stamped while the tile walks home.
    std::optional<int> layer;
};

}  // namespace hx
