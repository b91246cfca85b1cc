/*
 * Plays three puzzles of Level111: a ride past turning wheels, track pieces pushed into a closed
 * ring, and geared valves that turn two wheels. The functions pieces, valves and wheelsAt build
 * the Moves, and checkMoves plays them and compares the progress.
 */
#include "playtest/Course.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(TrackerRun, OnTurningWheelsAHoldAloneIsCaughtOnceWithASound) {
    checkMoves("Level111", 0,
               {{"held from the start into the wheels", [](Player& p) { p.hold("p169_Button0", 12); }, 0, 1},
                {"the course", [](Player& p) { EXPECT_EQ(Course("Level111", p).run(), 0); }, 1}});
}

// Moves of the track pieces: the digit picks a piece, the letter pushes a lever (U and D the rows one, L and R the
// columns one).
Moves pieces(std::string_view moves) {
    // The closure copies the view but not the characters, so the text must outlive it; the string
    // literals used here do.
    return [=](Player& p) {
        int picked = 0;
        // Reads two characters a move without separators, so "0D2R" is piece 0 down, then piece 2
        // right. An odd last character is ignored.
        for (size_t k = 0; k + 1 < moves.size(); k += 2) {
            const int piece = moves[k] - '0';
            if (piece != picked) {
                // A piece is tapped only when it is all the way down, so that the tap picks it
                // afresh.
                p.waitUntil("the piece to sink", [&] { return Part("p170_Tile", piece)->current == 0; });
                p.tap(Part("p170_Tile", piece));
                p.wait(0.3f);
                picked = piece;
            }
            const char way = moves[k + 1];
            const bool rows = way == 'U' || way == 'D';
            p.slide(rows ? "p170_Lever0" : "p170_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            p.wait(0.4f);
        }
    };
}

// Each piece in a right place and turn counts an eighth. The case with refused pushes adds 0L, 0U
// and 0R to the moves of the second case and expects the same 3 of 8, which would fail if a
// refused push still turned the piece.
TEST(LeverTiles, APieceStandsRightOnAnyOfItsAllowedPlacesAndTurns) {
    checkMoves("Level111", 1,
               {{"none at the start", waits(1), 0},
                {"an elbow and a straight piece home", pieces("0D2R3U4U6L0D"), 3 / 8.f},
                {"moved pieces stay where they are when picked again",
                 inTurn({pieces("0D2R3U4U6L0D"), picksStay("p170_Tile", 8, {2, 0})}), 3 / 8.f},
                {"pushes onto another piece, off the grid and against the top edge neither move nor turn",
                 pieces("0L0U0D2R3U4U6L0R0D"), 3 / 8.f},
                {"a straight piece across its edge", pieces("3R"), 0},
                {"straight pieces along two edges, with odd and even turns", pieces("0D2R3U4U6L0D4R"), 4 / 8.f},
                {"one taken off its edge again", pieces("0D2R3U4U6L0D4R5R5L5R7U6L5D3D"), 3 / 8.f},
                {"the closed ring", pieces("0D2R3U4U6L0D4R5R5L5R7U6L5D3D1R7U6U5L3D"), 1}});
}

/// Turns valves a quarter at a time to the places given, in turn.
Moves valves(std::vector<std::pair<int, int>> quarters) {
    return [=](Player& p) {
        for (const auto& [valve, stop] : quarters) {
            // Stops are quarters of a turn, taken modulo 4: stop 3 becomes 0.75, and 4 would be 0
            // again.
            p.turnTo(Part("p157Valve", valve), static_cast<float>(stop % 4) / 4);
            p.waitUntilStill(Part("p157Valve", valve));
        }
    };
}

// Wheel values wrap at a full turn, so red going a quarter on from 0.75 is expected at 0 and not
// at 1.
Moves wheelsAt(float red, float blue) {
    return [=](Player&) {
        EXPECT_NEAR(Part("p157_CardWheel0")->current, red, 0.01f);
        EXPECT_NEAR(Part("p157_CardWheel1")->current, blue, 0.01f);
    };
}

TEST(ValveWheels, GearedValvesTurnBothWheelsByTheirMultiples) {
    // A quarter of the left valve adds 0.25 to red and 0.5 to blue, one of the middle valve 0.25
    // to both. From red 0.75 and blue 0, three left quarters lead to 0.5 and 0.5, and the middle
    // one brings both to 0.75. The left valve goes through each stop, because turning a valve back
    // undoes its effect.
    const Moves solve = valves({{0, 1}, {0, 2}, {0, 3}, {1, 1}});
    checkMoves(
        "Level111", 2,
        {{"the red wheel starts on its star", wheelsAt(0.75f, 0), 1 / 2.f},
         {"the middle valve turns both a quarter", inTurn({valves({{1, 1}}), wheelsAt(0, 0.25f)}), 0},
         {"the left one turns the blue wheel twice as far", inTurn({valves({{0, 1}}), wheelsAt(0, 0.5f)}), 0},
         {"the right one turns the red wheel twice as far", inTurn({valves({{2, 1}}), wheelsAt(0.25f, 0.25f)}), 0},
         {"turned back, the wheels come back", inTurn({valves({{1, 1}, {1, 0}}), wheelsAt(0.75f, 0)}), 1 / 2.f},
         {"both on their stars, after which the valves are locked",
          inTurn({solve, [](Player&) { EXPECT_FALSE(Part("p157Valve2")->usable); }}), 1}});
}

}  // namespace
}  // namespace hx
