/*
 * Plays button, dial and tile puzzles of two levels and compares the progress each sequence of
 * moves leaves with an expected fraction. The helpers return closures over a Player, so nothing
 * moves until the check runs them, and inTurn chains them into one case. Order inside a chain
 * matters, since a press is judged by the round that the earlier pulls have reached.
 */
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Pulls the lever to its end; it springs back by itself.
Moves pull(int times = 1, const char* lever = "p88_Lever0") {
    return [=](Player& p) {
        for (int pull = 0; pull < times; ++pull) {
            p.slide(lever, 1);
            p.wait(1.2f);
        }
    };
}

/// Only the ring of that button is lit, or none.
Moves cueIs(int lit, int buttons = 4, const char* family = "p88_ButtBLight") {
    return [=](Player& p) {
        p.wait(0.5f);
        // A lit of -1 equals no k, so cueIs(-1) demands that every lamp is dark.
        for (int k = 0; k < buttons; ++k) EXPECT_EQ(Part(family, k)->current, k == lit ? 1 : 0) << k;
    };
}

// Three rounds of three presses make the ninths: {0, 2, 3}, {0, 1, 2} and {1, 2, 3}, each without
// its lit button. Pulls wrap after three, so two pulls from the first round reach the third and
// two more reach the second.
TEST(PhasedButtons, EachRoundWantsEveryButtonOnce) {
    const auto round = [](std::vector<int> buttons) { return taps("p88_Button", buttons); };
    checkMoves(
        "Level75", 0,
        {{"the lit one is already in", inTurn({cueIs(1), round({0, 1})}), 0},
         {"one twice", round({0, 2, 2}), 0},
         {"a round, and the next one's cue", inTurn({round({0, 2, 3}), pull(), cueIs(3)}), 3 / 9.f},
         {"a round left half done is lost", inTurn({round({0, 2}), pull(3), round({2})}), 1 / 9.f},
         {"a done round shows no cue and takes no press", inTurn({round({0, 2, 3}), pull(3), cueIs(-1), round({1, 0})}),
          3 / 9.f},
         {"a skipped round comes round again",
          inTurn({round({0, 2, 3}), pull(2), round({1, 2, 3}), pull(2), round({0, 1, 2})}), 1},
         {"all three in turn", inTurn({round({0, 2, 3}), pull(), round({0, 1, 2}), pull(), round({1, 2, 3})}), 1}});
}

// The five rounds want 4, 2, 8, 3 and 6. One pull and four more end at the first round again, so
// pressing 2 and then 4 gives 2/5.
TEST(PhasedButtons, EachRoundWantsItsLitButton) {
    const auto press = [](std::vector<int> buttons) { return taps("p90_Button", buttons); };
    const auto next = [](int times = 1) { return pull(times, "p90_Lever0"); };
    checkMoves(
        "Level78", 1,
        {{"the lit one", inTurn({cueIs(4, 9, "p90_ButtBLight"), press({4}), cueIs(-1, 9, "p90_ButtBLight")}), 1 / 5.f},
         {"another", press({0}), 0},
         {"a wrong one undoes every round", inTurn({press({4}), next(), press({2, 0})}), 0},
         {"the lit one twice", press({4, 4}), 0},
         {"five pulls come round again", inTurn({next(5), cueIs(4, 9, "p90_ButtBLight"), press({4})}), 1 / 5.f},
         {"a skipped round after the wrap", inTurn({next(), press({2}), next(4), press({4})}), 2 / 5.f},
         {"all five",
          inTurn({press({4}), next(), press({2}), next(), press({8}), next(), press({3}), next(), press({6})}), 1}});
}

/// Holds the button until the needle stands at the place, and lets go.
Moves letGoAt(std::vector<float> places) {
    return [=](Player& p) {
        for (const float place : places) {
            // The needle must be back at zero first, or the next hold would start partway round.
            p.waitUntil("the needle back", [] { return Part("p59DialRotator")->current == 0; });
            p.holdUntil("p59RndButton0", [&] { return Part("p59DialRotator")->current >= place; });
        }
    };
}

TEST(HoldDial, CountsTheStopNearestTheNeedle) {
    // The stops lie at 0.2, 0.4, 0.6 and 0.8 and want one, three, one and two hits, seven in all.
    // 0.46 is 0.06 from the second stop and 0.14 from the third, so it counts for the second.
    checkMoves("Level75", 1,
               {{"nearer the second stop than the third", letGoAt({0.46f}), 1 / 7.f},
                {"near the start", letGoAt({0.05f}), 0},
                {"near the end", letGoAt({0.92f}), 0},
                {"one too many on a stop clears all", letGoAt({0.2f, 0.4f, 0.4f, 0.4f, 0.4f}), 0},
                {"each stop as often as it wants", letGoAt({0.4f, 0.8f, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f}), 1}});
}

TEST(Pairs, TriplesFromTheLowestUp) {
    const auto turn = [](std::vector<int> tiles) { return inTurn({taps("p33Tile", tiles, 2), waits(2.5f)}); };
    const auto staysUp = [](Player&) {
        for (const char* tile : {"p33Tile00", "p33Tile01"}) EXPECT_EQ(Part(tile)->current, 0) << tile;
    };
    // Four triples of twelve tiles settle only in a fixed order, so {3, 4, 11} counts nothing
    // until {2, 5, 8} is in.
    checkMoves(
        "Level75", 2,
        {{"alike, but a lower one is hidden", turn({3, 4, 11}), 0},
         {"the lowest, then the next", inTurn({turn({2, 5, 8}), turn({3, 4, 11})}), 6 / 12.f},
         {"not alike", turn({2, 5, 3}), 0},
         {"two stay up until a third", inTurn({turn({0, 1}), waits(3), staysUp}), 0},
         {"all four in turn", inTurn({turn({2, 5, 8}), turn({3, 4, 11}), turn({0, 7, 10}), turn({1, 6, 9})}), 1}});
}

}  // namespace
}  // namespace hx
