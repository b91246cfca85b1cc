#pragma once

#include <array>
#include <utility>
#include <vector>

namespace hx {

/// The number box's board: three rows of three slots, each row slid to one of four stops. Slot j of a row (0 to 2)
/// stands in column stop + 2 - j, so the columns run from 0 to 5; slots of neighbouring rows link where they stand in
/// the same column, and rows 1 and 3 never link directly.
namespace NumberBoard {

constexpr int rows = 3;
constexpr int slotsPerRow = 3;
constexpr int slots = rows * slotsPerRow;
constexpr int stops = 4;
constexpr int columns = stops + slotsPerRow - 1;

using Stops = std::array<int, rows>;

/// The column of a slot, numbered 0 to 8 row by row, with the rows at those stops.
constexpr int columnOf(int slot, const Stops& at) {
    return at[slot / slotsPerRow] + slotsPerRow - 1 - slot % slotsPerRow;
}

/// The links between slots for the rows' stops, in the order in which the network takes them: the chains within the
/// rows, then the rungs between rows 1 and 2 and between rows 2 and 3, each from its upper row's first slot on.
std::vector<std::pair<int, int>> links(const Stops& at);

}  // namespace NumberBoard
}  // namespace hx
