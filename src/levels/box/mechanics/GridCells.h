#pragma once

#include <cstdlib>

namespace hx {

/// Two cells of a grid that is numbered row by row share an edge.
inline bool areNeighbours(int cell, int other, int columns) {
    return std::abs(cell / columns - other / columns) + std::abs(cell % columns - other % columns) == 1;
}

}  // namespace hx
