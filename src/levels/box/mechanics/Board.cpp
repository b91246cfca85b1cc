/*
 * Turns swipes into directions and answers which cells of a walled grid lie one step apart.
 */
#include "levels/box/mechanics/Board.h"

#include "boxgame/BoxSwipes.h"

namespace hx {

std::optional<Way> swipeOn(const Element* sideCamera) {
    if (!Mechanic::isInView(sideCamera)) return {};
    if (BoxSwipes::SwipeLeft()) return Way::Left;
    if (BoxSwipes::SwipeRight()) return Way::Right;
    if (BoxSwipes::SwipeUp()) return Way::Up;
    if (BoxSwipes::SwipeDown()) return Way::Down;
    return {};
}

std::optional<int> Board::neighbour(int cell, Way way) const {
    // Each comparison adds 0 or 1: with 4 columns, cell 5 is column 1 of row 1, and Right leads to
    // cell 6.
    const int column = cell % columns + (way == Way::Right) - (way == Way::Left);
    const int row = cell / columns + (way == Way::Down) - (way == Way::Up);
    // Without the column test, Right from cell 3 would wrap to cell 4 in the next row.
    if (column < 0 || column >= columns || row < 0 || row >= rows) return {};
    const int next = row * columns + column;
    for (const auto& [one, other] : walls) {
        if ((one == cell && other == next) || (one == next && other == cell)) return {};
    }
    return next;
}

bool Board::areNeighbours(int cell, int other) const {
    constexpr std::array ways{Way::Left, Way::Right, Way::Up, Way::Down};
    // An empty answer equals no cell, so edges and walls count as no neighbour.
    return std::ranges::any_of(ways, [&](Way way) { return neighbour(cell, way) == other; });
}

}  // namespace hx
