/*
 * Plays right and wrong moves on two puzzles of one box, a dial that fills a gauge and cards
 * turned in two chains. Small builders return moves as functions, which the tables of cases chain
 * together and hand to checkMoves with the progress expected at the end. The dial's cases read its
 * pointer and gauge straight from the parts, so they also check speed and standstill along the
 * way.
 */
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

float dialTurn() {
    return Part("p160DialRotator")->current;
}

float gauge() {
    return Part("p160GaugeSlider")->current;
}

/// Puts the finger on the button just before the pointer comes round to the top, and lifts it as the pointer passes
/// the top, `times` over or until the gauge is full.
Moves pressAtMark(int times) {
    return [=](Player& p) {
        // The gauge is looked at before each round because a full one stops the pointer, and the
        // wait for the top would then never be met.
        for (int k = 0; k < times && gauge() < 1; ++k) {
            p.waitUntil("the pointer to near the top", [] { return dialTurn() > 0.9f; });
            p.grab("p160RndButton0");
            p.waitUntil("the pointer to pass the top", [] { return dialTurn() < 0.5f; });
            p.release();
            p.waitFrame();
        }
    };
}

/// Turns per second, as the pointer goes over a short while.
float pace(Player& p) {
    const float before = dialTurn();
    p.wait(0.5f);
    const float gone = dialTurn() - before;
    // The reading falls back to 0 at the top, so a negative difference means one passing: from 0.9
    // to 0.45 is -0.45 + 1 = 0.55 of a turn, or 1.1 a second. This holds while the pointer makes
    // less than a whole turn in the half second.
    return (gone < 0 ? gone + 1 : gone) / 0.5f;
}

TEST(CoastingDial, FillsItsGaugeOnlyWhilePressedFastAtItsMark) {
    const Moves awayFromTheMark = [](Player& p) {
        p.waitUntil("a quarter turn", [] { return dialTurn() > 0.2f && dialTurn() < 0.3f; });
        for (int k = 0; k < 4; ++k) p.tap("p160RndButton0");
        EXPECT_NEAR(pace(p), 0.1f, 0.01f);
    };
    const Moves leftToSlow = [](Player& p) {
        pressAtMark(2)(p);
        p.wait(6);
        // Read once the dial has slowed, so that the second wait shows that creeping neither fills
        // nor drains the gauge.
        const float reached = gauge();
        EXPECT_GT(reached, 0.1f);
        p.wait(6);
        EXPECT_EQ(gauge(), reached);
        EXPECT_NEAR(pace(p), 0.1f, 0.01f);
    };
    const Moves filledThenLeft = [](Player& p) {
        // 60 is just an upper bound, as the presses end with a full gauge.
        pressAtMark(60)(p);
        p.wait(20);
        EXPECT_EQ(pace(p), 0);
        p.tap("p160RndButton0");
        EXPECT_EQ(pace(p), 0);
    };
    checkMoves(
        "Level108", 0,
        {{"untouched, it only creeps", inTurn({waits(4), [](Player& p) { EXPECT_NEAR(pace(p), 0.1f, 0.01f); }}), 0},
         {"pressed away from the mark", awayFromTheMark, 0},
         {"once at the mark, the start: just over a turn a second", inTurn({pressAtMark(1), waits(0.6f)}), 0},
         {"twice at the mark, and left to slow: the gauge keeps what it has", leftToSlow, 0.3f},
         {"at the mark each time round, to the star; then it stops, and presses do nothing", filledThenLeft, 1}});
}

/// A tap where the card lies, whether or not the game takes it.
Moves tapAnyway(const char* card) {
    return [=](Player& p) { p.tapAt(sight::pixelOf(Part(card).position())); };
}

// Two of the 16 cards start open, so seven right taps give 9/16, and a mistake brings it back to
// 2/16.
TEST(FlipOrder, TakesTwoChainsInAnyMixFromTwoOpenCards) {
    checkMoves("Level108", 2,
               {{"the head of each chain", taps("p108Tile", {1, 14}, 2), 4 / 16.f},
                {"one chain to its end", taps("p108Tile", {1, 13, 10, 8, 4, 9, 5}, 2), 9 / 16.f},
                {"both chains, mixed", taps("p108Tile", {14, 1, 13, 11, 6, 10, 8, 12, 3, 4, 9, 7, 5, 2}, 2), 1},
                {"the second card of a chain first", taps("p108Tile", {13, rest}, 2), 2 / 16.f, 1},
                {"a card of the other chain out of turn", taps("p108Tile", {1, 13, 11, rest}, 2), 2 / 16.f, 1},
                {"a tap while the cross shows",
                 inTurn({taps("p108Tile", {1, 10}, 2), tapAnyway("p108Tile14"),
                         [](Player&) { EXPECT_EQ(Part("p108Tile14")->current, 1); }, waits(1.5f)}),
                 2 / 16.f, 1},
                {"after the cross, from the start again", taps("p108Tile", {1, 10, rest, 1, 14}, 2), 4 / 16.f, 1}});
}

}  // namespace
}  // namespace hx
