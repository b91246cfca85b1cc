/*
 * Plays two puzzles of Level102: a field of tiles that levers push and turn, and a maze whose
 * chasers step with the figure. The tile moves are written as short strings that tileMoves turns
 * into taps and lever slides, and checkMoves compares the progress reached.
 */
#include <sstream>

#include "engine/scene/SceneObject.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// Moves of the tile field, as tile and way ("0U 1L"): a tap picks the tile when it changes, and the rows lever takes
// U and D, the columns lever L and R.
Moves tileMoves(std::string moves) {
    return [=](Player& p) {
        std::istringstream words(moves);
        // Tile 0 counts as picked from the start, so a string that begins with it makes no tap.
        int picked = 0;
        for (std::string word; words >> word;) {
            if (const int tile = word[0] - '0'; tile != picked) {
                p.tap(Part("p166_Tile", tile));
                p.wait(0.4f);
                picked = tile;
            }
            const char way = word[1];
            // For example "3D" sends the rows lever to 1 and "3L" the columns lever to 0. The wait
            // after it lets the push finish before the next one.
            p.slide(way == 'U' || way == 'D' ? "p166_Lever0" : "p166_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            p.wait(0.4f);
        }
    };
}

Moves standsOn(int tile, int slot) {
    return [=](Player& p) {
        p.wait(1);
        const Vec3 at = Part("p166_Tile", tile)->gameObject->localPosition();
        EXPECT_LT(distance(at, Part("p166_Pos", slot)->gameObject->localPosition()), 0.001f) << tile << " " << slot;
    };
}

// Place and turn count together: "3L 3R" brings the arrow back to its slot after two turns for
// 0.25, while four turns in the same slot give 0. Arrangements are not mixed: two tiles that suit
// different ones still earn 0.25, not 0.5.
TEST(LeverTiles, CountsTheBestOfSeveralArrangementsWithTheirTurns) {
    checkMoves("Level102", 2,
               {{"the club left, with a quarter turn", inTurn({tileMoves("1L"), standsOn(1, 7)}), 0},
                {"the heart along, then against the club", inTurn({tileMoves("0R 0R"), standsOn(0, 7)}), 0.25f},
                {"the heart moved, then the club and the heart picked again",
                 inTurn({tileMoves("0R 0R"), picksStay("p166_Tile", 4, {1, 0}), standsOn(0, 7)}), 0.25f},
                {"the down arrow out and back, upside down", tileMoves("3L 3R"), 0.25f},
                {"in its slot but turned once too often", tileMoves("3L 3R 3L 3R"), 0},
                {"the heart for one arrangement, the down arrow for another", tileMoves("0R 3D 3L"), 0.25f},
                {"the upright picture with the arrows changed", tileMoves("0U 0R 0U 1U 1D 2D 2D 3D 3L 1U 1U"), 1},
                {"the picture turned half round", tileMoves("0R 0L 0R 0U 1L 1L 0D 2R 2D 3L 3R"), 1}});
}

// A swipe into the edge is no step for the chasers either, so "URD" ends in the same catch as
// "RD".
TEST(ChaseMaze, ToTheMiddlePastChasersThatStepWithTheFigure) {
    checkMoves("Level102", 1,
               {{"against the top edge, for which no chaser steps", swipes("URD"), 0, 1},
                {"one step along the top", swipes("R"), 0.5f},
                {"down into the middle as a chaser steps there", swipes("RD"), 0, 1},
                {"the safe way round", swipes("RRDULLRD"), 1}});
}

}  // namespace
}  // namespace hx
