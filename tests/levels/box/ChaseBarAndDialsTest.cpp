#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(ChaseMaze, ThreeChasersOnTheWayToTheCorner) {
    checkMoves("Level107", 0,
               {{"against the edges", swipes("LU"), 0},
                {"down the left to the bottom", swipes("DDD"), 0.5f},
                {"onto the triangle's cell", swipes("DR"), 0, 1},
                {"the shortest way", swipes("DDDRULRLDRRR"), 1}});
}

/// Holds the button for that long.
Moves holdFor(int button, float seconds) {
    return [=](Player& p) { p.hold(Part("p158_Button", button), seconds); };
}

TEST(HoldBar, RisesOnlyForTheButtonOfItsStep) {
    // The bar rises by a fifth in a second; once its fifth is full, a button only keeps it there.
    const Moves order =
        inTurn({holdFor(2, 1.5f), holdFor(1, 1.5f), holdFor(3, 1.5f), holdFor(1, 1.5f), holdFor(0, 1.5f)});
    checkMoves(
        "Level107", 1,
        {{"the first button, held on", holdFor(2, 3), 0.2f},
         {"another button first", holdFor(0, 2), 0},
         {"the button of the fifth before", inTurn({holdFor(2, 1.5f), holdFor(1, 1.5f), holdFor(1, 2)}), 0.4f},
         {"a wrong one lowers it a fifth", inTurn({holdFor(2, 1.5f), holdFor(1, 1.5f), holdFor(0, 0.6f)}), 0.2f},
         {"and below the step, so that the first raises again",
          inTurn({holdFor(2, 1.5f), holdFor(0, 0.6f), holdFor(2, 1.5f)}), 0.2f},
         {"emptied by the round button", inTurn({holdFor(2, 1.5f), holdFor(1, 1.5f), tap("p158_RndButton0")}), 0},
         {"in order", order, 1},
         {"the round button once full", inTurn({order, tap("p158_RndButton0")}), 1}});
}

}  // namespace
}  // namespace hx
