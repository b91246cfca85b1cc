// Cage 22's step board played through the controller, on its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "LevelBase917.h"
#include "engine/scene/SceneObject.h"
#include "levels/cage/level22/StepPanel.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

using Bench = LevelBase917;

// Side buttons: 0 left, 1 down, 2 right, 3 up.
struct Move {
    // 1 or 2 tiles; 0 makes `play` press no length button.
    int length;
    int side;
};

constexpr Move solvingRun[]{{1, 2}, {1, 2}, {1, 3}, {1, 0}, {1, 3}, {1, 3}, {2, 2}, {1, 1}};

// Runs a StepPanel on a bench scene and reads the result from the drawn elements, so that the
// panel's display is tested along with the board behind it.
class StepPanels : public GameFixture {
protected:
    void SetUp() override {
        onInit = [this] {
            Bench::initLevel();
            // The start tile is lit before the panel is built, matching a fresh board, on which
            // tile 0 alone is lit.
            Bench::tile1->current = 1;
            panel.emplace(StepPanel::Setup{.tiles = Bench::tileList,
                                           .sideButtons = Bench::sideList,
                                           .lengthButtons = Bench::lengthList,
                                           .lengthGlows = Bench::lengthGlowList,
                                           .counters = Bench::counterList,
                                           .warning = Bench::warning,
                                           .halves = Bench::halfList});
        };
        onEvent = [this] { panel->process(); };
        start("StepBoardBench");
        wait(0.5f);
    }

    // The length is picked before the side, because the side button makes the move. Length 1 is at
    // index 0 of the list.
    void play(Move move) {
        if (move.length > 0) tap(Bench::lengthList[move.length - 1]);
        wait(0.4f);
        tap(Bench::sideList[move.side]);
        wait(0.8f);
    }

    /// The tiles as they are drawn: `#` lit, `.` dark, row by row from the marker's start.
    static std::string tiles() {
        std::string drawn;
        // A tile caught between dark and lit is drawn as `?`, so a check made too early fails
        // instead of passing by rounding.
        for (const Element* tile : Bench::tileList) drawn += tile->current >= 1 ? '#' : tile->current <= 0 ? '.' : '?';
        return drawn;
    }

    /// The tiles whose ring is on, as `tiles` draws them.
    static std::string rings() {
        std::string drawn;
        for (const Element* tile : Bench::tileList) {
            // The ring is looked up below each tile; a tile without one shows as `?`.
            const SceneObject* ring = tile->gameObject->find("stepMarker");
            drawn += !ring ? '?' : ring->activeSelf() ? 'o' : '.';
        }
        return drawn;
    }

    // Outside a reset, the lit counters stand for the moves left: 8 at the start, 7 after the
    // first.
    static int litCounters() {
        return static_cast<int>(
            std::ranges::count_if(Bench::counterList, [](const Element* c) { return c->current >= 1; }));
    }

    std::optional<StepPanel> panel;
};

TEST_F(StepPanels, TheEightMoveRunOpensTheBoard) {
    EXPECT_EQ(litCounters(), 8) << "every counter lights before the first move";
    EXPECT_EQ(rings(), "o...............") << "the ring starts on the start tile";
    for (int i = 0; i < 7; ++i) {
        play(solvingRun[i]);
        EXPECT_EQ(litCounters(), 7 - i) << "move " << i + 1;
    }
    // Rows are drawn from y = 0, so moving up the board goes down this picture. The last row has
    // (2, 3) lit because the two-tile move from (1, 3) passed over it.
    EXPECT_EQ(tiles(),
              "###."
              ".##."
              ".#.."
              ".###");
    EXPECT_EQ(rings(),
              "...."
              "...."
              "...."
              "...o")
        << "the ring stands on the corner, where the marker is";
    play(solvingRun[7]);
    EXPECT_EQ(rings(),
              "...."
              "...."
              "...o"
              "....")
        << "the finishing move takes the ring onto the star";
    EXPECT_TRUE(panel->solved);
    // The halves, the last tile and the side buttons need this time to finish moving before they
    // are checked.
    wait(1.5f);
    for (const Element* half : Bench::halfList) EXPECT_GE(half->current, 1);
    // (3, 2) is index 2 * 4 + 3 = 11, the twelfth tile.
    EXPECT_EQ(Bench::tile12->current, 1) << "the finishing tile lights";
    for (const Element* button : Bench::sideList) EXPECT_EQ(button->current, 0);
}

// The press must neither use up a move nor leave the button down, or the next, complete move would
// not work.
TEST_F(StepPanels, ASideButtonWithoutALengthMovesNothing) {
    play({0, 2});
    EXPECT_EQ(panel->board().movesMade(), 0);
    EXPECT_EQ(tiles(), "#...............");
    for (const Element* button : Bench::sideList) EXPECT_EQ(button->current, 0) << "the pressed one came back up";
    play({1, 2});
    EXPECT_EQ(panel->board().marker(), (StepBoard::Tile{1, 0})) << "a length picked afterwards still works";
}

TEST_F(StepPanels, AFailedMoveBlocksTheButtonsThenStartsAfresh) {
    play({1, 2});
    play({1, 1});  // off the board
    EXPECT_EQ(Bench::warning->current, 1);
    EXPECT_TRUE(panel->blocked());
    // Two of the eight moves have been used, the failed one among them.
    EXPECT_EQ(litCounters(), 6) << "the move off the board counts until the reset";
    tap(Bench::lengthList[0]);
    wait(0.3f);
    EXPECT_EQ(Bench::lengthList[0]->current, 0) << "presses are ignored during the countdown";
    // With the waits before it, this carries the test past the countdown, so the panel has reset
    // itself without any press.
    wait(1);
    EXPECT_FALSE(panel->blocked());
    EXPECT_EQ(Bench::warning->current, 0);
    EXPECT_EQ(tiles(), "#...............");
    EXPECT_EQ(rings(), "o...............") << "the ring goes back with the marker";
    EXPECT_EQ(litCounters(), 8);
    EXPECT_EQ(panel->board().marker(), StepBoard::start);

    play({2, 3});
    play({1, 2});
    // The marker stands on (1, 2). The move aims at (3, 2) but stops on the hole, so the third row
    // shows three lit tiles and its last stays dark.
    play({2, 2});  // through the hole at (2, 2)
    EXPECT_EQ(tiles(),
              "#..."
              "#..."
              "###."
              "....")
        << "the hole lights before the reset";
    // The same reset must follow a fall into a hole as follows a move off the board.
    wait(1.2f);
    EXPECT_EQ(tiles(), "#...............");
}

}  // namespace
}  // namespace hx
