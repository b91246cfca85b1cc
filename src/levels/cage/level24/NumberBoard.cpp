#include "levels/cage/level24/NumberBoard.h"

namespace hx::NumberBoard {

std::vector<std::pair<int, int>> links(const Stops& at) {
    std::vector<std::pair<int, int>> made;
    for (int row = 0; row < rows; ++row) {
        for (int j = 0; j + 1 < slotsPerRow; ++j) made.emplace_back(row * slotsPerRow + j, row * slotsPerRow + j + 1);
    }
    // Row 1 to row 2 from the upper row's slots; row 3 to row 2 from the lower row's, as the box's rungs are drawn.
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 1}}) {
        for (int j = 0; j < slotsPerRow; ++j) {
            for (int k = 0; k < slotsPerRow; ++k) {
                const int a = from * slotsPerRow + j;
                const int b = to * slotsPerRow + k;
                if (columnOf(a, at) == columnOf(b, at)) made.emplace_back(a, b);
            }
        }
    }
    return made;
}

}  // namespace hx::NumberBoard
