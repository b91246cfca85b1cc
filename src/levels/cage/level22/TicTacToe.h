#pragma once

#include <array>
#include <cstdint>

namespace hx {

class Random;

/// Cage 22's noughts and crosses: the player's crosses against noughts placed at random on an empty tile, three won
/// games in a row to win. Tiles 0 to 8 run row by row.
class TicTacToe {
public:
    enum class Mark : uint8_t { None, X, O };
    enum class Result { Playing, Won, Lost, Draw };
    using Board = std::array<Mark, 9>;

    static constexpr int winsNeeded = 3;
    /// Rows, columns, then diagonals.
    static constexpr std::array<std::array<int, 3>, 8> lines{
        {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

    static bool hasLine(const Board& board, Mark mark);
    /// A game ends when a line is complete or the board is full. A last cross that fills the board and completes a
    /// line wins.
    static Result judge(const Board& board);
    /// The tile of the opponent's next nought: uniform over the empty tiles, without a look at the lines; -1 on a full
    /// board.
    static int opponentTile(const Board& board, Random& random);

    /// The count of games won in a row.
    int streak() const { return streak_; }
    bool solved() const { return streak_ >= winsNeeded; }
    /// Counts an ended game: a win adds to the streak, a loss or draw clears it.
    void count(Result result) { streak_ = result == Result::Won ? streak_ + 1 : 0; }
    void reset() { streak_ = 0; }

private:
    int streak_ = 0;
};

}  // namespace hx
