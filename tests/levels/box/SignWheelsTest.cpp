/*
 * Plays puzzles 0 and 1 of Level86 from tables whose rows pair a chain of moves with the share of
 * the puzzle it must leave done. The helpers return closures that hold their arguments by value,
 * so a table is built first and its closures act on the player later. Checks are closures too,
 * which inTurn places between or after the moves.
 */
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Turns each valve to its stop of five, in turn.
Moves valves(std::vector<int> stops) {
    return [=](Player& p) {
        for (size_t k = 0; k < stops.size(); ++k) {
            // A negative stop skips its valve, yet the valves after it keep their numbers.
            if (stops[k] < 0) continue;
            // Stop 4 of five becomes 0.8.
            p.turnTo(fmt::format("p94Valve{}", k), static_cast<float>(stops[k]) / 5);
            p.waitUntilStill(fmt::format("p94Valve{}", k));
        }
    };
}

Moves boltAt(float place) {
    return [=](Player&) { EXPECT_NEAR(Part("p94Tile")->current, place, 0.01f); };
}

/// The bolt cannot be taken hold of.
void barred(Player&) {
    EXPECT_FALSE(Part("p94Tile")->usable);
}

TEST(ValveWheels, TheBoltSlidesOnlyWhileEveryWheelShowsItsSign) {
    const Moves right = valves({4, 2, 3});
    const auto wheelsAtHome = [](Player&) {
        for (int w = 0; w < 3; ++w) {
            const float turn = Part("CardWheel", w)->current;
            // A wheel may come home from below, so a turn of 0.995 counts as 0.005 away.
            EXPECT_NEAR(std::min(turn, 1 - turn), 0, 0.01f) << w;
        }
    };
    // Three valves and the bolt are worth a quarter apiece.
    checkMoves(
        "Level86", 0,
        {{"one valve on its stop", inTurn({valves({4}), barred}), 1 / 4.f},
         {"each valve on the stop of another", inTurn({valves({2, 3, 4}), barred}), 0},
         {"all on their stops, the bolt left", inTurn({right, wheelsAtHome}), 3 / 4.f},
         {"one turned off again bars the bolt", inTurn({right, valves({0}), barred}), 2 / 4.f},
         {"a bolt let go halfway runs back", inTurn({right, slides("p94Tile", {0.3f}), waits(1), boltAt(0)}), 3 / 4.f},
         {"all, then the bolt", inTurn({right, slides("p94Tile", {1})}), 1}});
}

TEST(LeverStages, RestsInOneOrderWithAStepLampEach) {
    const auto rests = [](std::vector<float> stops) { return slides("p28Lever0", stops, 0.3f); };
    const auto lampsLit = [](int lit) -> Moves {
        return [=](Player& p) {
            p.wait(0.5f);
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(Part("p28Led", k)->current, k < lit ? 1 : 0, 0.01f) << k;
        };
    };
    // The order is 0.25, 0.75, 0.5, 0, 0.75, 1. In fourth place a rest at 1 clears the count,
    // while one at 0.25 clears it and counts as a new first.
    checkMoves(
        "Level86", 1,
        {{"the middle, where it starts, is not the first", waits(1), 0},
         {"passing the first stop is no rest", rests({0}), 0},
         {"the first", inTurn({rests({0.25f}), lampsLit(1)}), 1 / 6.f},
         {"resting again on the last one keeps the count", rests({0.25f, 0.75f, 0.5f, 0.5f}), 3 / 6.f},
         {"a wrong rest clears every step", inTurn({rests({0.25f, 0.75f, 0.5f, 1}), lampsLit(0)}), 0},
         {"a wrong rest on the first stop counts as the first again", rests({0.25f, 0.75f, 0.5f, 0.25f}), 1 / 6.f},
         {"all six", rests({0.25f, 0.75f, 0.5f, 0, 0.75f, 1}), 1}});
}

}  // namespace
}  // namespace hx
