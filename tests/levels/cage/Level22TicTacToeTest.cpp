/*
 * Checks the rules of TicTacToe alone, with no scene: boards are written as nine-character
 * strings, turned into marks, and handed to the judge and the opponent's choice of tile. The
 * streak test feeds results straight to a game object, so it depends on neither. Random draws use
 * fixed seeds, which keeps every run the same.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "levels/cage/level22/TicTacToe.h"

namespace hx {
namespace {

using Mark = TicTacToe::Mark;
using Result = TicTacToe::Result;

/// A board from nine characters: `x`, `o` or `.`.
TicTacToe::Board board(const char* tiles) {
    TicTacToe::Board b{};
    for (int i = 0; i < 9; ++i) b[i] = tiles[i] == 'x' ? Mark::X : tiles[i] == 'o' ? Mark::O : Mark::None;
    return b;
}

TEST(TicTacToe, JudgesLinesAndFullBoards) {
    const struct {
        const char* tiles;
        Result result;
    } cases[]{
        {".........", Result::Playing}, {"xxxoo....", Result::Won},  {"o..xo.x.o", Result::Lost},
        {"x..x..x..", Result::Won},     {"..x.x.x..", Result::Won},  {"xoxxoxoxo", Result::Draw},
        {"xoxoxoxox", Result::Won},     {"xo.xo..o.", Result::Lost}, {"xoxx.ooxo", Result::Playing},
    };
    // A line outranks a full board: `xoxoxoxox` has no empty tile, yet its diagonals make it Won
    // and not Draw.
    for (const auto& c : cases) EXPECT_EQ(TicTacToe::judge(board(c.tiles)), c.result) << c.tiles;
}

TEST(TicTacToe, TheOpponentTakesAnyEmptyTileAndRepeatsWithItsSeed) {
    const auto tiles = board("x.o.x.o..");
    Random random(7);
    std::set<int> taken;
    for (int i = 0; i < 200; ++i) {
        const int tile = TicTacToe::opponentTile(tiles, random);
        ASSERT_EQ(tiles[tile], Mark::None) << tile;
        taken.insert(tile);
    }
    // Tile 8 would block the crosses' diagonal 0, 4, 8, and the opponent must not prefer it.
    EXPECT_EQ(taken, (std::set<int>{1, 3, 5, 7, 8})) << "every empty tile is chosen, blocking or not";
    EXPECT_EQ(TicTacToe::opponentTile(board("xoxoxoxox"), random), -1);

    Random first(11), second(11);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(TicTacToe::opponentTile(tiles, first), TicTacToe::opponentTile(tiles, second));
}

TEST(TicTacToe, OnlyThreeWinsInARowSolve) {
    TicTacToe game;
    // The draw and the loss each restart the count, so the streak runs 1, 2, 0, 1, 2, 0, 1, 2.
    for (Result r :
         {Result::Won, Result::Won, Result::Draw, Result::Won, Result::Won, Result::Lost, Result::Won, Result::Won}) {
        game.count(r);
        EXPECT_FALSE(game.solved());
    }
    EXPECT_EQ(game.streak(), 2);
    game.count(Result::Won);
    EXPECT_TRUE(game.solved());
}

}  // namespace
}  // namespace hx
