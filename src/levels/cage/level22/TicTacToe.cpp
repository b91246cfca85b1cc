// The rules of cage 22's noughts and crosses.
#include "levels/cage/level22/TicTacToe.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace hx {

bool TicTacToe::hasLine(const Board& board, Mark mark) {
    return std::ranges::any_of(lines, [&](const auto& line) {
        return std::ranges::all_of(line, [&](int tile) { return board[tile] == mark; });
    });
}

// Lines are checked before the full board, so a cross that completes a line on the last empty tile
// wins and does not draw.
TicTacToe::Result TicTacToe::judge(const Board& board) {
    if (hasLine(board, Mark::O)) return Result::Lost;
    if (hasLine(board, Mark::X)) return Result::Won;
    if (std::ranges::find(board, Mark::None) == board.end()) return Result::Draw;
    return Result::Playing;
}

// Packs the free tiles at the front of the array: with 2, 5 and 7 free, count is 3 and the draw is
// among those three. A full board gives -1.
int TicTacToe::opponentTile(const Board& board, Random& random) {
    std::array<int, 9> empty{};
    int count = 0;
    for (int tile = 0; tile < 9; ++tile)
        if (board[tile] == Mark::None) empty[count++] = tile;
    return count == 0 ? -1 : empty[random.index(count)];
}

}  // namespace hx
