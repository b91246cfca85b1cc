/*
 * Plays two puzzles of Level91, one driven by how long a lever rests at a stop and one by patterns
 * copied with buttons. Longer sequences are put together from named shorter ones, so a row can
 * stop after a round or go on from it, with checks of visible lamps in between.
 */
#include "support/WrongMoves.h"

namespace hx {
namespace {

// The part's name is added to the message, as several of these checks can stand in one row.
Moves shown(const char* part, bool expected) {
    return [=](Player&) { EXPECT_EQ(Part(part)->visible, expected) << part; };
}

TEST(DwellCounters, StarsMoveOnOnlyWhenEveryStringBurnsToItsOwn) {
    // Rests that light one, two and three lamps of a string.
    const auto rest = [](int stop, int lamps) {
        // The lamps asked for choose the length of the rest, and must be 1 to 3 to stay inside the
        // array: rest(2, 1) slides to 2/3, waits 0.4 s and slides home.
        const float seconds = std::array{0.4f, 1.1f, 1.8f}[lamps - 1];
        return inTurn({slides("p47Lever", {stop / 3.0f}), waits(seconds), slides("p47Lever", {0})});
    };
    const Moves firstRound = inTurn({rest(1, 2), rest(2, 1), rest(3, 3)});
    const Moves secondRound = inTurn({rest(1, 2), rest(2, 2), rest(3, 1)});
    checkMoves("Level91", 0,
               {{"two strings of three", inTurn({rest(1, 2), rest(2, 1)}), 2 / 9.0f},
                {"one lamp too many", inTurn({rest(1, 2), rest(2, 2), rest(3, 3)}), 2 / 9.0f},
                {"the first round",
                 inTurn({firstRound, shown("p47Led01", true), shown("p47LedGreen0", false), shown("p47Led03", false),
                         shown("p47LedGreen1", true)}),
                 3 / 9.0f},
                {"a string of the second round", inTurn({firstRound, rest(1, 2)}), 4 / 9.0f},
                {"all three rounds",
                 inTurn({firstRound, secondRound, rest(1, 1), rest(2, 1), slides("p47Lever", {1}), waits(1)}), 1}});
}

TEST(PatternWindows, EachStretchCountsOnceWhereverTheFrameStands) {
    // Button 4 hands the copy in, which is why {0, 1} without it earns nothing. Here it is pressed
    // three times, once for each stretch.
    const Moves allThree = taps("p111Button", {0, 1, 4, 0, 1, 2, 4, 2, 0, 3, 4});
    checkMoves(
        "Level91", 2,
        {{"the first stretch", taps("p111Button", {0, 1, 4}), 1 / 3.0f},
         {"a copy of no stretch", taps("p111Button", {1, 4}), 0},
         {"the same stretch twice", taps("p111Button", {0, 1, 4, 4}), 1 / 3.0f},
         {"copied but not handed in", taps("p111Button", {0, 1}), 0},
         {"a stretch that the frame does not show", taps("p111Button", {2, 4}), 1 / 3.0f},
         {"all three, from another stop",
          inTurn({slides("p111Lever3", {1}), allThree, [](Player&) { EXPECT_EQ(Part("p111Lever0")->current, 1); }}), 1},
         {"a button after the last",
          inTurn({allThree, waits(2), [](Player& p) { p.zoomTo("CSide"); }, tap("p111Button1"), waits(1),
                  [](Player&) { EXPECT_EQ(Part("p111Button1")->current, 0); }}),
          1}});
}

}  // namespace
}  // namespace hx
