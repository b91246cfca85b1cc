/*
 * Plays puzzles 0 to 2 of Level90 from tables of moves and expected shares. Lever strokes and sign
 * taps are closures that end in a short wait, so that one motion can finish before the next
 * begins, and checks of places or figures run between them. A row depends on the order of its
 * moves, since later ones start from what the earlier ones left.
 */
#include "engine/scene/SceneObject.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// Swipe-like letters for the two sprung levers of the sign field: U and D by the rows lever, L and R by the columns
// one.
Moves levers(std::string_view ways) {
    return [=](Player& p) {
        for (const char way : ways) {
            const bool rows = way == 'U' || way == 'D';
            // U and L slide their lever to 0, D and R to 1.
            p.slide(rows ? "p164_Lever0" : "p164_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            p.wait(0.4f);
        }
    };
}

Moves pick(int tile) {
    return [=](Player& p) {
        p.tap(Part("p164_Tile", tile));
        p.wait(0.4f);
    };
}

// The sign has glided onto the cell, and stands on it still.
Moves standsOn(int tile, int cell) {
    return [=](Player& p) {
        p.wait(1);
        const Vec3 at = Part("p164_Tile", tile)->gameObject->localPosition();
        EXPECT_LT(distance(at, Part("p164_Pos", cell)->gameObject->localPosition()), 0.001f) << tile << " " << cell;
    };
}

TEST(LeverTiles, MovesThePickedSignOntoFreeCellsAndTurnsIt) {
    // Sign 0 is picked from the start and stands on cell 3, in rows of three: RRDU takes it to 4
    // and 5, D is blocked, and U brings it to 2.
    checkMoves(
        "Level90", 0,
        {{"against the top edge", inTurn({levers("UU"), standsOn(0, 0)}), 0},
         {"onto another sign, which neither moves nor turns it", inTurn({levers("RRDU"), standsOn(0, 2)}), 1 / 3.0f},
         {"in place but upside down", inTurn({pick(2), levers("DDLRL"), standsOn(2, 6)}), 0},
         {"the double arrow either way up", inTurn({pick(1), levers("LURL"), standsOn(1, 4)}), 1 / 3.0f},
         {"all three", inTurn({levers("RRU"), pick(1), levers("LU"), pick(2), levers("LDD")}), 1}});
}

TEST(LeverTiles, AMovedSignStaysWhereItWasMovedWhenTapped) {
    const Moves lit = [](Player&) { EXPECT_GT(Part("p164_Tile0")->current, 0.9f); };
    checkMoves("Level90", 0,
               {{"picked again after a move", inTurn({levers("R"), pick(1), pick(0), standsOn(0, 4), lit}), 0}});
}

TEST(StackColumns, LiftsTheTopBlockAndSetsItOnAnotherColumn) {
    const auto counts = [](int count, bool shown) -> Moves {
        return [=](Player&) { EXPECT_EQ(Part(fmt::format("p95Symbol{:02}", count))->visible, shown) << count; };
    };
    // The figures fit the number 4 * (blocks - 1) + column. Column 0 starts with two blocks and
    // shows 4, a third makes it 8, a single one 0. Column 3 stops at 15 from four blocks on.
    checkMoves(
        "Level90", 1,
        {{"two columns already right", counts(4, true), 0.5f},
         {"put back on its own column", taps("p95Col", {0, 0}), 0.5f},
         {"onto a column that is right", inTurn({taps("p95Col", {2, 0}), counts(8, true), counts(4, false)}), 0.25f},
         {"an empty column, tapped and then filled",
          inTurn({taps("p95Col", {0, 1, 0, 2, 0}), counts(0, false), taps("p95Col", {1, 0}), counts(0, true)}), 0.5f},
         {"four or more share a figure", inTurn({taps("p95Col", {2, 3, 1, 3}), counts(15, true), counts(11, false)}),
          0},
         {"one block from the first to the last", taps("p95Col", {0, 3}), 1}});
}

TEST(ButtonPath, ATrailCanStartFromAButtonThatIsNotDown) {
    // Nine lines and one crossing make ten tenths. A diagonal is worth 0.2 while the crossing is
    // dark, but only 0.1 once the other diagonal has lit it.
    checkMoves("Level90", 2,
               {{"the first button first", taps("p162Button", {0}), 0, 1},
                {"away from the first button", taps("p162Button", {1}), 0.1f},
                {"a diagonal lights the crossing", taps("p162Button", {3}), 0.2f},
                {"after the error the next press only marks the start", taps("p162Button", {0, 1, 2}), 0.2f, 1},
                {"back along a lit path", taps("p162Button", {1, 0}), 0, 1},
                {"the whole figure", taps("p162Button", {1, 2, 0, 3, 1, 4, 5, 2, 3}), 1}});
}

}  // namespace
}  // namespace hx
