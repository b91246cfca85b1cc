#pragma once

#include <optional>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

enum class Way { Left, Right, Up, Down };

/// The swipe that this event brings, if the side of that camera is in view.
std::optional<Way> swipeOn(const Element* sideCamera);

/// A grid of cells, numbered row by row from the top left.
struct Board {
    int columns;
    int rows = columns;
    /// Each names the two cells that it parts, as the kit's `maze` takes them.
    Table<std::array<int, 2>> walls{};

    /// The next cell that way, unless the edge or a wall is in between.
    std::optional<int> neighbour(int cell, Way way) const;
    /// One step leads from the one to the other.
    bool areNeighbours(int cell, int other) const;
};

}  // namespace hx
