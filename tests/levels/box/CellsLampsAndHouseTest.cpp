/*
 * Sets levers and taps buttons on Level100, comparing the outcome of each row with its figure, and
 * then checks how the level's lists are bound. Both tables mix moves with checks that read
 * LevelBase100's static elements, which are filled once the level is open, so those checks have to
 * run inside a playthrough.
 */
#include "LevelBase100.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Lets each lever go on its stop, as counted from its foot, the last lever first: the first lever has three stops,
/// the others four.
Moves setLevers(std::array<int, 3> stops) {
    return [=](Player& p) {
        for (int n = 2; n >= 0; --n) {
            const Part lever("p139Lever", n);
            const float place = stops[n] / (n == 0 ? 2.f : 3.f);
            // A lever already within 0.01 of its place is not touched. After {2, 3, 3}, the
            // setting {0, 1, 3} therefore moves the second lever and then the first, but not the
            // last.
            if (std::abs(lever->current - place) > 0.01f) p.slide(lever, place);
        }
    };
}

Moves leversLocked() {
    return [](Player&) {
        for (const Element* lever : LevelBase100::p139LeverList) EXPECT_FALSE(lever->usable);
    };
}

TEST(ParityLevers, ALampBurnsWhileAnEvenNumberOfLeversStandInItsWindows) {
    checkMoves("Level100", 1,
               {{"untouched: only the first lamp is right", waits(0), 0.2f},
                {"one lever into the third lamp's window", setLevers({0, 0, 1}), 0.2f},
                {"the first lever to its top", setLevers({2, 0, 0}), 0.6f},
                {"one stop short of a setting", setLevers({2, 1, 1}), 0.6f},
                {"one setting, and the levers lock", inTurn({setLevers({2, 1, 0}), waits(0.5f), leversLocked()}), 1},
                {"another setting", setLevers({0, 3, 1}), 1},
                {"the long way round to it", inTurn({setLevers({2, 3, 3}), setLevers({0, 1, 3})}), 1}});
}

Moves crossingAt(float brightness) {
    return [=](Player&) { EXPECT_FLOAT_EQ(LevelBase100::p165Path5->current, brightness); };
}

TEST(ButtonPath, TheHousesCrossingGlowsWithBothDiagonals) {
    // The figures are buttons pressed out of nine, as eight lines join nine presses. Corners 1 and
    // 2 have four lines each, 3 and 4 have three, so the whole house can be drawn only from 3 or 4
    // to the other. The start from 1 ends by drawing 3 to 4 a second time. The diagonals are 1 to
    // 4 and 3 to 2, and each adds 1 to the crossing's brightness.
    checkMoves("Level100", 2,
               {{"one diagonal", inTurn({taps("p165Button", {1, 4}), waits(0.5f), crossingAt(1)}), 2 / 9.f},
                {"both diagonals", inTurn({taps("p165Button", {3, 2, 4, 1}), waits(0.5f), crossingAt(2)}), 4 / 9.f},
                {"a lit line again", taps("p165Button", {3, 2, 4, 1, 3, 2}), 0, 1},
                {"from a corner with four lines", taps("p165Button", {1, 0, 2, 1, 3, 4, 2, 3, 4}), 0, 1},
                {"the whole house", taps("p165Button", {3, 4, 1, 3, 2, 1, 0, 2, 4}), 1}});
}

TEST(LevelBase100, BindsTheCellsFromOneAndTheirTilesFromNought) {
    Playthrough game({"Level100"});
    ASSERT_EQ(LevelBase::elements.size(), 164);
    EXPECT_EQ(LevelBase::elements.front(), LevelBase100::CSide);
    EXPECT_EQ(LevelBase::elements.back(), LevelBase100::TableTop);
    // The sizes are asserted before front() is called, which is undefined on an empty list.
    ASSERT_EQ(LevelBase100::p115ColList.size(), 16);
    EXPECT_EQ(LevelBase100::p115ColList.front(), LevelBase100::p115Col01);
    ASSERT_EQ(LevelBase100::p115TileList.size(), 48);
    EXPECT_EQ(LevelBase100::p115TileList.front(), LevelBase100::p115Tile00);
}

}  // namespace
}  // namespace hx
