/*
 * Swipes through two puzzles of one level, a tile that rolls onto fins and a walk along numbered
 * cells, and checks the progress left after each sequence. The rolling cases depend on how many
 * rolls went each way, so their swipe strings are exact counts and not just paths.
 */
#include "engine/scene/SceneObject.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

Moves rolls(std::vector<const char*> all) {
    return [=](Player& p) {
        for (const char* each : all) {
            p.swipe(each);
            p.wait(0.6f);
        }
    };
}

/// The rolling tile lies as it did before the swipes: a slide turns it not at all.
Moves slidesWithoutTurning(const char* before, const char* swipes) {
    return [=](Player& p) {
        p.swipe(before);
        const Quat lying = Part("p147Tile00")->gameObject->localRotation();
        p.swipe(swipes);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared; near 1 means unturned.
        EXPECT_GT(std::abs(dot(Part("p147Tile00")->gameObject->localRotation(), lying)), 0.9999f);
    };
}

// In RLRRR the left swipe only slides back, which leaves four rolls across on the way to the first
// fin instead of three, so it scores 0.
TEST(RollingTile, ALeftSwipeThatSlidesCountsNoRoll) {
    checkMoves("Level103", 2,
               {{"across three times, onto the first fin", rolls({"RRR"}), 1 / 6.0f},
                {"a left swipe slides, so the rolls across are even", rolls({"RLRRR"}), 0},
                {"a left swipe after a roll across keeps the tile's face", slidesWithoutTurning("R", "L"), 0},
                {"and after a roll down", slidesWithoutTurning("RD", "L"), 0},
                {"a fin wanting both counts", rolls({"RLRRDUDD"}), 1 / 6.0f},
                {"a refused roll into a fin leaves the counts as they were", rolls({"RRR", "RRRD"}), 2 / 6.0f},
                {"the diagonal closed before the far cells", rolls({"RRR", "RRD", "RLRDUDD", "DUDDD"}), 0, 1},
                {"the far cells first", rolls({"RLRRDUDD", "RLRDUDD", "RRR", "RRD", "DDDRRRUD", "DUDDD"}), 1}});
}

// From the top left corner RRD reaches the first cell, and R, D, D, L, L, U, L visit the other
// seven. The case from eight to one walks the same cells backwards.
TEST(Level103, TheWalkRunsOverEightCellsOfTheFourByFourBoard) {
    checkMoves("Level103", 0,
               {{"onto the first number", swipes("RRD"), 1 / 8.0f},
                {"off the route and back onto its first cell", swipes("RRDLR"), 1 / 8.0f},
                {"against the edge", swipes("RRDRR"), 2 / 8.0f},
                {"from eight to one", swipes("DDRDRRUUL"), 1},
                {"from one to eight", swipes("RRDRDDLLUL"), 1}});
}

}  // namespace
}  // namespace hx
