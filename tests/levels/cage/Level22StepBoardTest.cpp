/*
 * Checks the rules of the step board without any scene. Each test plays moves from the start
 * corner and compares the outcome, the marker, the lit tiles and the move count. A run is solved
 * when its eighth move lands on the finish tile, so the tests cover that run, moves that fail
 * earlier, and reaching the finish too soon.
 */
#include <gtest/gtest.h>

#include "levels/cage/level22/StepBoard.h"

namespace hx {
namespace {

using Outcome = StepBoard::Outcome;

// Side buttons: 0 left, 1 down, 2 right, 3 up.
struct Move {
    // `StepBoard::move` takes the button first and the length second, the reverse of this order.
    int length;
    int button;
};

// From (0, 0) it goes through (1, 0), (2, 0), (2, 1), (1, 1), (1, 2), (1, 3) and (3, 3) to the
// finish at (3, 2).
constexpr Move solvingRun[]{{1, 2}, {1, 2}, {1, 3}, {1, 0}, {1, 3}, {1, 3}, {2, 2}, {1, 1}};

TEST(StepBoard, TheEightMoveRunSolvesFromTheCornerOneDown) {
    StepBoard board;
    const StepBoard::Tile passed[]{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {3, 3}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(board.move(solvingRun[i].button, solvingRun[i].length), Outcome::Moved) << "move " << i + 1;
        EXPECT_EQ(board.marker(), passed[i]);
        EXPECT_EQ(board.movesLeft(), 7 - i);
    }
    EXPECT_TRUE(board.lit(StepBoard::Tile{2, 3}.index())) << "a two-tile move lights the tile it passes";
    EXPECT_EQ(board.move(1, 1), Outcome::Solved);
    EXPECT_TRUE(board.lit(StepBoard::finish.index()));
    EXPECT_EQ(board.movesLeft(), 0);
}

// A move off the grid leaves the marker where it was, while one onto a lit tile or a hole carries
// it there. The third case aims from (1, 2) at (3, 2) but ends on the hole between them.
TEST(StepBoard, FailingMoves) {
    const struct {
        const char* what;
        std::vector<Move> before;
        Move last;
        Outcome outcome;
        StepBoard::Tile marker;
    } cases[]{
        {"off the grid, without moving", {}, {1, 0}, Outcome::OffGrid, {0, 0}},
        {"back onto a lit tile", {{1, 2}}, {1, 0}, Outcome::Failed, {0, 0}},
        {"two tiles whose first is a hole stop on it", {{2, 3}, {1, 2}}, {2, 2}, Outcome::Failed, {2, 2}},
        {"onto the far hole", {{2, 3}}, {1, 3}, Outcome::Failed, {0, 3}},
        {"corner one down before the eighth move",
         {{2, 2}, {1, 3}, {1, 0}, {2, 3}, {2, 2}},
         {1, 1},
         Outcome::Moved,
         {3, 2}},
    };
    for (const auto& c : cases) {
        StepBoard board;
        for (const Move& m : c.before) ASSERT_EQ(board.move(m.button, m.length), Outcome::Moved) << c.what;
        EXPECT_EQ(board.move(c.last.button, c.last.length), c.outcome) << c.what;
        EXPECT_EQ(board.marker(), c.marker) << c.what;
        EXPECT_TRUE(board.lit(c.marker.index())) << c.what << ": the tile it stopped on is lit";
    }
}

TEST(StepBoard, FromTheFinishTileEveryMoveFails) {
    for (int button = 0; button < 4; ++button) {
        StepBoard board;
        // The first entry names its type so that the list's element type can be deduced. These six
        // moves reach (3, 2) with two to spare.
        for (const Move& m : {Move{2, 2}, {1, 3}, {1, 0}, {2, 3}, {2, 2}, {1, 1}}) board.move(m.button, m.length);
        ASSERT_EQ(board.marker(), StepBoard::finish);
        // Right leaves the grid and up returns to the lit (3, 3), which give different outcomes,
        // so the check only rules out `Moved`.
        EXPECT_NE(board.move(button, 1), Outcome::Moved) << "button " << button;
    }
}

TEST(StepBoard, AnEighthMoveThatDoesNotFinishFailsAndResetStartsAfresh) {
    StepBoard board;
    // Six moves end on (1, 3). Two single steps right then reach (3, 3), one tile above the
    // finish.
    for (int i = 0; i < 6; ++i) board.move(solvingRun[i].button, solvingRun[i].length);
    board.move(2, 1);  // (2, 3)
    ASSERT_EQ(board.move(2, 1), Outcome::Failed) << "a legal eighth move that is not the finish fails";
    board.reset();
    EXPECT_EQ(board.marker(), StepBoard::start);
    EXPECT_EQ(board.movesLeft(), 8);
    for (int tile = 0; tile < StepBoard::tileCount; ++tile) EXPECT_EQ(board.lit(tile), tile == 0) << tile;
    for (const Move& m : solvingRun) board.move(m.button, m.length);
    EXPECT_EQ(board.movesMade(), 8);
}

}  // namespace
}  // namespace hx
