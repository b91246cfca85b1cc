/*
 * Plays the three puzzles of Level94: tiles whose columns switch lamps, buttons to be pressed in a
 * hidden order, and dials that turn while a button is held. The helpers return moves that either
 * act or wait and check, and inTurn chains them so that the state is inspected before checkMoves
 * compares the progress.
 */
#include "support/WrongMoves.h"

namespace hx {
namespace {

Moves swaps(std::vector<std::pair<int, int>> pairs) {
    return [=](Player& p) {
        for (const auto& [a, b] : pairs) p.swap({"p116Tile", a}, {"p116Tile", b});
    };
}

// Reads exactly five values, so the list must hold one for each lamp.
Moves lampsRead(std::vector<int> lit) {
    return [=](Player& p) {
        p.wait(0.5f);
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(Part("p116Led", k)->current, lit[k], 0.01f) << k;
    };
}

// At the start the lamps read 1 1 1 1 1, of which three are as wanted. Swapping 0 and 6 puts two
// marked tiles in one column and none in another: 0 0 1 1 1 agrees only in the last place, hence
// 1/5. Moving one marked tile between the middle columns turns both their lamps off and solves it.
TEST(SwapTiles, ColumnLampsOfRuleOneWantExactlyOneMarkedTile) {
    // Tiles 0, 1, 3, 4 and 8 bear lamps, and all stand in the top row; the lamps must read 1 1 0 0 1.
    checkMoves(
        "Level94", 0,
        {{"every column starts with one", lampsRead({1, 1, 1, 1, 1}), 3 / 5.f},
         {"two in a column keep its lamp off, as none do", inTurn({swaps({{0, 6}}), lampsRead({0, 0, 1, 1, 1})}),
          1 / 5.f},
         {"down its own column a tile keeps the lamp", inTurn({swaps({{8, 7}}), lampsRead({1, 1, 1, 1, 1})}), 3 / 5.f},
         {"the same tile twice swaps nothing", inTurn({taps("p116Tile", {8, 8}), lampsRead({1, 1, 1, 1, 1})}), 3 / 5.f},
         {"into a column with one already", swaps({{8, 2}}), 1},
         {"or the other way round", swaps({{3, 7}}), 1},
         {"taps after that change nothing", inTurn({swaps({{8, 2}, {0, 5}}), lampsRead({1, 1, 0, 0, 1})}), 1}});
}

/// Button k's turner stands turned or back, with the green lamp or the yellow one.
Moves shows(int k, bool turned, bool right) {
    // The second is for the turner to finish, as a miss first turns and then comes back.
    return [=](Player& p) {
        p.wait(1);
        EXPECT_NEAR(Part("p119Rotator", k)->current, turned ? 1 : 0, 0.001f) << k;
        EXPECT_EQ(Part("p119LedGreen", k)->visible, right) << k;
        EXPECT_EQ(Part("p119LedYellow", k)->visible, !right) << k;
    };
}

TEST(TriedPresses, AMissCostsNothingButItsTurn) {
    // The order is 5, 6, 8, 1, 4, 2, 3, 0, 7.
    checkMoves(
        "Level94", 1,
        {{"a miss turns back with its yellow lamp", inTurn({taps("p119Button", {0}), shows(0, false, false)}), 0},
         {"in turn it stays turned with its green lamp", inTurn({taps("p119Button", {5}), shows(5, true, true)}),
          1 / 9.f},
         {"a miss keeps the count", taps("p119Button", {5, rest, 0}), 1 / 9.f},
         {"the due button stays due after a miss", taps("p119Button", {5, rest, 0, rest, 6}), 2 / 9.f},
         {"a taken button pressed again turns back, and the count stays",
          inTurn({taps("p119Button", {5, rest, 6, rest, 5}), shows(5, false, false), shows(6, true, true)}), 2 / 9.f},
         {"all in turn", taps("p119Button", {5, 6, 8, 1, 4, 2, 3, 0, 7}), 1}});
}

void shut(Player&) {
    EXPECT_FALSE(Part("p120Button2")->usable);
}

// The wait after letting go gives the dial time to settle on a stop.
Moves holds(int button, float seconds) {
    return [=](Player& p) {
        p.hold({"p120Button", button}, seconds);
        p.wait(1);
    };
}

Moves restsAt(int dial, float place) {
    return [=](Player&) { EXPECT_NEAR(Part("p120Rotator", dial)->current, place, 0.001f) << dial; };
}

TEST(HeldTurners, TheReleaseOpensOnlyWithEveryDialOnItsStarAndNoButtonHeld) {
    // Both stars are on stop 3 of 8: the left dial gets there forwards in 1.25 s, the right one backwards in 2.08 s.
    const Moves both = inTurn({holds(0, 1.25f), holds(1, 2.08f), restsAt(0, 3 / 8.f), restsAt(1, 3 / 8.f)});
    // A dial needs about 0.42 s for a stop. Held for 0.5 s it has gone 1.2 stops and settles on
    // the first, 1/8. Five stops backwards from 0 also end on 3 of 8. Dials on their stars alone
    // still count 0, until the release is pressed.
    checkMoves(
        "Level94", 2,
        {{"shut at the start", shut, 0},
         {"one dial on its star is not enough", inTurn({holds(0, 1.25f), restsAt(0, 3 / 8.f), shut}), 0},
         {"let go between stops, a dial settles on the nearest", inTurn({holds(0, 0.5f), restsAt(0, 1 / 8.f)}), 0},
         {"a held button shuts it",
          inTurn({both,
                  [](Player& p) {
                      p.grab("p120Button0");
                      shut(p);
                      p.release();
                  }}),
          0},
         {"both on their stars", inTurn({both, tap("p120Button2")}), 1}});
}

}  // namespace
}  // namespace hx
