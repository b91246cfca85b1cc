#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Holds a round button of the dial that long.
Moves holds(int button, float seconds) {
    return [=](Player& p) { p.hold(fmt::format("p174_RndButton{}", button), seconds); };
}

/// Checks which of the code lever's six lamps burn.
Moves lampsLit(int count) {
    return [=](Player& p) {
        p.wait(0.5f);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(Part(fmt::format("p57Led{}", k))->current, k < count ? 1 : 0, 0.01f);
    };
}

TEST(LeverStages, CodeCountsEachStopReachedFromTheMiddle) {
    const Moves code = slides("p57Lever", {0, 0.5f, 1, 0.5f, 0, 0.5f, 0, 0.5f, 1, 0.5f, 0});
    checkMoves("Level112", 0,
               {{"a throw to the wrong end is lost, and shows no less than nothing", slides("p57Lever", {1}), 0},
                {"back in the middle, the code starts again", slides("p57Lever", {1, 0.5f, 0}), 1.0f / 11},
                {"the middle counts while the lever passes it", slides("p57Lever", {0, 1}), 3.0f / 11},
                {"from one end straight to the other", slides("p57Lever", {0, 1, 0}), 5.0f / 11},
                {"a wrong end after the middle loses the code", slides("p57Lever", {0, 1, 0.5f, 1}), 0},
                {"a lamp for each throw to an end",
                 inTurn({slides("p57Lever", {0}), lampsLit(1), slides("p57Lever", {0.5f}), lampsLit(1),
                         slides("p57Lever", {1}), lampsLit(2), slides("p57Lever", {0}), lampsLit(3),
                         slides("p57Lever", {1}), lampsLit(0)}),
                 0},
                {"the whole code", code, 1}});
}

/// Sets the light's levers, each to 0 (up, left), 0.5 (in the middle) or 1 (down, right), and presses the button.
Moves step(float rows, float columns) {
    return [=](Player& p) {
        if (rows != 0.5f) p.slide("p167_Lever0", rows);
        if (columns != 0.5f) p.slide("p167_Lever1", columns);
        p.wait(0.5f);
        p.tap("p167_Button0");
        p.wait(0.6f);
        EXPECT_NEAR(Part("p167_Lever0")->current, 0.5f, 0.01f);
        EXPECT_NEAR(Part("p167_Lever1")->current, 0.5f, 0.01f);
    };
}

TEST(LightRoute, PressedStepsTakeTheSetLeversTogether) {
    // The light starts on the route's first cell, 7 (second row, last column); the route goes 6, 1, 4, 9, 10, 14, 15.
    checkMoves(
        "Level112", 1,
        {{"a press with both levers in the middle", step(0.5f, 0.5f), 1.0f / 8},
         {"a step along the route", step(0.5f, 0), 2.0f / 8},
         {"aslant", inTurn({step(0.5f, 0), step(0, 0)}), 3.0f / 8},
         {"a step off the route", step(1, 0.5f), 0},
         {"against the edge, only the part that fits, and nothing where none does",
          inTurn({step(0, 0.5f), step(0, 1), step(1, 0.5f), step(0.5f, 0)}), 2.0f / 8},
         {"a lever let go near its end settles there", inTurn({slides("p167_Lever1", {0.15f}), step(0.5f, 0.5f)}),
          2.0f / 8},
         {"the whole route",
          inTurn({step(0.5f, 0), step(0, 0), step(1, 0), step(1, 1), step(0.5f, 1), step(1, 0.5f), step(0.5f, 1)}),
          1}});
}

TEST(HeldDialSymbols, TakeTheNumeralShownAtTheTickAfterIt) {
    // The dial turns back a stop in 0.625 s; from its start it reaches the first sign after 0.31 s, the tick after it
    // after 0.94 s and the next sign after 1.56 s.
    checkMoves(
        "Level112", 2,
        {{"a numeral out of turn", holds(0, 1.2f), 0},
         {"the first numeral", holds(1, 1.2f), 1.0f / 9},
         {"held past the next sign, another numeral out of turn", holds(1, 2.4f), 0},
         {"another button at the sign shows its own numeral", inTurn({holds(0, 0.5f), holds(1, 0.7f)}), 1.0f / 9},
         {"a let-go dial stands", inTurn({holds(1, 0.5f), waits(2), holds(1, 0.7f)}), 1.0f / 9},
         {"the second numeral follows the first", inTurn({holds(1, 1.2f), holds(0, 1.25f)}), 2.0f / 9}});
}

}  // namespace
}  // namespace hx
