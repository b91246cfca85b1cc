#pragma once

#include <vector>

#include "framework/LevelBase.h"
#include "levels/cage/level19/ColumnGrid.h"

namespace hx {

/// Blocks slid by the finger over a grid of points in columns (`ColumnGrid`), each on the plane of its own up axis.
/// A block stands on the point nearest to it.
class BlockGrid {
public:
    struct Block {
        Ref<Element> slider;
        int length = 1;  ///< Its cells, from its foot up its column.
        Ref<Element> goal;
    };

    struct Setup {
        PointMap network;
        /// From the bottom up; null for a gap.
        std::vector<std::vector<Element*>> columns;
        /// In the order in which they are dragged.
        std::vector<Block> blocks;
        PointNetworkOptions drag = {};
    };

    explicit BlockGrid(Setup setup);

    /// Reads where every block stands, then drags each. True while each stood on its goal and none is held.
    bool process();

    /// The point on which the block stands.
    Element* footOf(const Element* slider) const;

    const Setup setup;

private:
    ColumnGrid<Element*> grid;
    // Kept between events, so that a step allocates nothing.
    std::vector<Element*> feet;
    std::vector<ColumnGrid<Element*>::Block> others;
    PointNetworkOptions drag;
};

}  // namespace hx
