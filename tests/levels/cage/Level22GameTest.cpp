// Cage 22's furnace game played through the controller, against its random noughts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "LevelBase916.h"
#include "engine/core/Random.h"
#include "levels/cage/level22/TicTacToeGame.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

using Mark = TicTacToe::Mark;
using Result = TicTacToe::Result;
using Bench = LevelBase916;

// Plays the board through real taps while `onEvent` notes where each nought lands. The helpers
// choose crosses from a copy of the board, so a test can lose or win on purpose.
class TicTacToeGames : public GameFixture {
protected:
    /// Starts the board with noughts drawn from `seed`.
    void begin(uint64_t seed) {
        // Seeded before `start`, so the noughts drawn in this run depend on the seed and not on
        // earlier draws.
        random = Random(seed);
        onInit = [this] {
            Bench::initLevel();
            game.emplace(TicTacToeGame::Setup{.areas = Bench::tileList,
                                              .crosses = Bench::crossList,
                                              .noughts = Bench::noughtList,
                                              .counters = Bench::counterList,
                                              .doors = Bench::doorList,
                                              .random = &random});
        };
        // The game is processed first, then the noughts whose animation has just ended at its far
        // end are noted, in the order they land.
        onEvent = [this] {
            game->process();
            for (int tile = 0; tile < 9; ++tile)
                if (LevelBase::hasEnded(Bench::noughtList[tile]) && LevelBase::isAtEnd(Bench::noughtList[tile]))
                    noughtsPlaced.push_back(tile);
        };
        start("TicTacToeBench");
    }

    /// Taps a tile and waits for the cross, the nought and their judging.
    void play(int tile) {
        // A tap on a taken tile does nothing, but the wait still passes.
        tap(Bench::tileList[tile]);
        wait(1.3f);
    }

    /// Where a cross completes a line of `mark`s, or -1.
    static int completing(const TicTacToe::Board& board, Mark mark) {
        // A line counts when two tiles hold `mark` and the third is empty. With marks on two tiles
        // and the other side on the third, `free` is the end of the line and the search goes on.
        for (const auto& line : TicTacToe::lines) {
            const auto count = std::ranges::count_if(line, [&](int t) { return board[t] == mark; });
            const auto free = std::ranges::find_if(line, [&](int t) { return board[t] == Mark::None; });
            if (count == 2 && free != line.end()) return *free;
        }
        return -1;
    }

    /// Wins where it can, blocks where it must, else takes the middle or the first free tile.
    static int goodMove(const TicTacToe::Board& board) {
        // X is tried before O, so a winning move is taken even when a block is also open.
        for (const Mark mark : {Mark::X, Mark::O})
            if (const int tile = completing(board, mark); tile >= 0) return tile;
        if (board[4] == Mark::None) return 4;
        // On a full board this would give 9, which is no tile; the caller asks only while a game
        // is still being played.
        return static_cast<int>(std::ranges::find(board, Mark::None) - board.begin());
    }

    /// Edges first, which make no line of their own.
    static int poorMove(const TicTacToe::Board& board) {
        for (const int tile : {1, 3, 5, 7, 0, 2, 6, 8, 4})
            if (board[tile] == Mark::None) return tile;
        return -1;
    }

    // A counter still on its way up, below 1, is not counted as lit.
    int litCounters() const {
        return static_cast<int>(
            std::ranges::count_if(Bench::counterList, [](const Element* c) { return c->current >= 1; }));
    }

    /// Plays games until the board is solved, poorly until one is not won; answers each game's result.
    std::vector<Result> playUntilSolved() {
        // Each pass plays one cross and judges the board, and a game's result is recorded once it
        // is no longer `Playing`. Two wins, a loss and three wins would give six results, with the
        // lit counters going 1, 2, 0, 1, 2, 3.
        std::vector<Result> results;
        int streak = 0;
        bool naive = true;
        // The cap on finished games ends the loop if three wins in a row never come.
        while (!game->solved && results.size() < 30) {
            const TicTacToe::Board board = game->board();
            play(naive ? poorMove(board) : goodMove(board));
            const Result result = TicTacToe::judge(game->board());
            if (result == Result::Playing) continue;
            results.push_back(result);
            streak = result == Result::Won ? streak + 1 : 0;
            // Once a game is not won this stays false, so good play begins only after the streak
            // has been broken.
            naive = naive && result == Result::Won;
            // Gives the counters time to settle and the board time to clear before both are
            // checked.
            wait(1.5f);
            EXPECT_EQ(litCounters(), streak) << "after game " << results.size();
            if (!game->solved) {
                EXPECT_EQ(TicTacToe::judge(game->board()), Result::Playing) << "the board is cleared after a game";
            }
        }
        return results;
    }

    // The game is given this member's address. Declared before `game`, it is destroyed after it.
    Random random;
    std::optional<TicTacToeGame> game;
    std::vector<int> noughtsPlaced;
};

TEST_F(TicTacToeGames, ThreeWinsInARowOpenTheDoorsAndLeaveTheBoard) {
    begin(5);
    const std::vector<Result> results = playUntilSolved();
    ASSERT_TRUE(game->solved);
    // One game that was not won plus the three winning ones makes at least four. Stopping here
    // also keeps `results.end() - 3` below within the vector.
    ASSERT_GE(results.size(), 4u);
    EXPECT_LT(std::ranges::count(results, Result::Won), std::ssize(results)) << "a game was lost or drawn";
    EXPECT_TRUE(std::all_of(results.end() - 3, results.end(), [](Result r) { return r == Result::Won; }));
    EXPECT_EQ(litCounters(), 3);
    for (const Element* door : Bench::doorList) EXPECT_GE(door->current, 1);
    EXPECT_EQ(TicTacToe::judge(game->board()), Result::Won) << "the marks stay where they were";

    const TicTacToe::Board before = game->board();
    // If the last game filled the board, the search ends at 9 and there is no free tile left to
    // tap.
    const int free = static_cast<int>(std::ranges::find(before, Mark::None) - before.begin());
    if (free < 9) play(free);
    EXPECT_EQ(game->board(), before) << "no more input once solved";
}

// The first two taps come with no wait between them, so the second falls while the cross is still
// moving.
TEST_F(TicTacToeGames, TakenTilesAndTapsDuringAMoveAreRefused) {
    begin(3);
    tap(Bench::tileList[4]);
    tap(Bench::tileList[0]);
    wait(1.3f);
    TicTacToe::Board board = game->board();
    EXPECT_EQ(board[4], Mark::X);
    EXPECT_EQ(std::ranges::count(board, Mark::X), 1) << "a tap while the cross moved";
    EXPECT_EQ(std::ranges::count(board, Mark::O), 1) << "the nought follows the landed cross";
    // The nought's tile is random, so it is looked up before it is tapped.
    const int nought = static_cast<int>(std::ranges::find(board, Mark::O) - board.begin());
    play(4);
    play(nought);
    EXPECT_EQ(game->board(), board) << "taps on taken tiles";
    EXPECT_FALSE(Bench::noughtList[4]->visible) << "a crossed tile shows its cross alone";
    EXPECT_TRUE(Bench::crossList[4]->visible);
}

TEST_F(TicTacToeGames, TheNoughtsRepeatWithTheSeed) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        // Each run needs an empty record; otherwise the second would hold both runs' noughts and
        // could not equal the first.
        noughtsPlaced.clear();
        begin(9);
        for (const int tile : {4, 0, 8}) play(tile);
        if (run == 0) first = noughtsPlaced;
        // Ends this run's game by hand, because `begin` starts another within the same test.
        TearDown();
    }
    // Tile 4 always draws a first nought. That nought can hold only one of 0 and 8, so at least
    // one of them still takes a cross and draws a second.
    EXPECT_GE(first.size(), 2u);
    EXPECT_EQ(noughtsPlaced, first);
}

}  // namespace
}  // namespace hx
