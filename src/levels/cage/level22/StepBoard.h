#pragma once

#include <array>

namespace hx {

/// Cage 22's step board: a marker walks a grid of 4 by 4 tiles, lighting each tile that it passes. A move of one or
/// two tiles fails when it leaves the grid, or steps on a lit tile or a hole; so does an eighth move that does not
/// finish the board. The board is finished by an eighth move from the far corner one tile down, onto the only tile
/// that can be reached from there alone. Tiles are numbered x + 4y, column x and row y.
class StepBoard {
public:
    static constexpr int size = 4;
    static constexpr int tileCount = size * size;
    static constexpr int movesAllowed = 8;

    struct Tile {
        int x = 0;
        int y = 0;
        bool operator==(const Tile&) const = default;
        Tile operator+(Tile other) const { return {x + other.x, y + other.y}; }
        Tile operator*(int n) const { return {x * n, y * n}; }
        bool onGrid() const { return x >= 0 && y >= 0 && x < size && y < size; }
        int index() const { return x + size * y; }
    };

    /// Side buttons 1 to 4: left, down, right, up.
    static constexpr std::array<Tile, 4> directions{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    static constexpr std::array<Tile, 4> holes{{{3, 0}, {3, 1}, {2, 2}, {0, 3}}};
    static constexpr Tile start{0, 0};
    static constexpr Tile corner{3, 3};
    static constexpr Tile finish{3, 2};

    enum class Outcome {
        Moved,    ///< The marker stands on a fresh tile, with moves left.
        Failed,   ///< The board is to be reset; the tiles lit by the move stay lit until then.
        OffGrid,  ///< Failed without moving: the move would leave the grid.
        Solved,
    };

    StepBoard() { reset(); }

    /// Moves the marker `length` tiles the way of side button `button` (0 to 3), and counts the move.
    Outcome move(int button, int length);
    /// Back to the start tile, the only one lit, with no move made.
    void reset();

    Tile marker() const { return marker_; }
    int movesMade() const { return moves_; }
    int movesLeft() const { return moves_ < movesAllowed ? movesAllowed - moves_ : 0; }
    bool lit(int tile) const { return lit_[tile]; }
    static bool hole(Tile tile);

private:
    Tile marker_;
    int moves_ = 0;
    std::array<bool, tileCount> lit_{};
};

}  // namespace hx
