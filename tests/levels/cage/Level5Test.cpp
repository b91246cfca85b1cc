#include <gtest/gtest.h>

#include "CageTest.h"

#include "LevelBase5.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/level5/Level5.h"

namespace hx {
namespace {

using Puzzles::Cell;

class FifthCage : public CageTest<LevelBase5> {
protected:
    FifthCage() : CageTest("Level5") {}

    int starsOut() const {
        return static_cast<int>(
            std::ranges::count_if(starsOut_List, [](const Element* star) { return isAtEnd(star); }));
    }
};

/// The cells that a walk enters from the start, or nothing when it meets a wall or enters a cell twice.
std::vector<int> walk(int grid, std::string_view way) {
    const auto walls = Level5::wallsOf(grid);
    Cell at{LevelBase5::gridStarts[grid - 1][0], LevelBase5::gridStarts[grid - 1][1]};
    std::vector<int> cells{at.y * 7 + at.x + 1};
    for (const char step : way) {
        at += std::map<char, Cell>{{'U', {0, -1}}, {'D', {0, 1}}, {'L', {-1, 0}}, {'R', {1, 0}}}.at(step);
        const int cell = at.y * 7 + at.x + 1;
        if (!walls.contains(at) || walls[at] || std::ranges::count(cells, cell)) return {};
        cells.push_back(cell);
    }
    return cells;
}

std::vector<int> freeCells(int grid) {
    const auto walls = Level5::wallsOf(grid);
    std::vector<int> cells;
    for (int cell = 1; cell <= 49; ++cell) {
        if (!walls[Cell((cell - 1) % 7, (cell - 1) / 7)]) cells.push_back(cell);
    }
    return cells;
}

// The boards that the scene draws are those of the rules, and each is walked in one stroke from its start.
TEST(FifthCageBoards, AreWalkedInOneStrokeFromTheirStarts) {
    const std::vector<std::vector<int>> free{
        {8, 9, 10, 11, 12, 13, 15, 16, 20, 22, 23, 25, 26, 27, 29, 32, 38, 39},
        {2, 9, 10, 11, 18, 19, 20, 21, 25, 26, 28, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47},
        {4, 5, 6, 7, 11, 14, 18, 21, 23, 24, 25, 26, 27, 28, 30, 31, 33, 36, 37, 38, 40, 43, 44, 45}};
    const std::array<std::string_view, 3> ways{"URULURRRRRDDLLDDL", "DRRDDRURRDDDLLDLULDLUL",
                                               "UURRUUULLLDDDLDDDLLURUU"};
    for (int grid = 1; grid <= 3; ++grid) {
        EXPECT_EQ(freeCells(grid), free[grid - 1]) << "grid " << grid;
        auto cells = walk(grid, ways[grid - 1]);
        std::ranges::sort(cells);
        EXPECT_EQ(cells, free[grid - 1]) << "grid " << grid;
    }
    EXPECT_EQ(walk(1, "UU").size(), 3);
    EXPECT_TRUE(walk(1, "R").empty()) << "a wall";
    EXPECT_TRUE(walk(1, "UD").empty()) << "a cell entered twice";
}

// While the finger rests on the ring's pivot every frame of the drag is answered; only the drag's end is entered.
TEST_F(FifthCage, TheKeyRingTakesOnlyTheEndOfADrag) {
    playUpTo(7);
    player->watch("doorsKeyBox_1");
    player->turnTo("rotatorKeyRing", 3 / 6.0f);
    player->turnTo("rotatorKeyRing", 1 / 6.0f);
    player->wait(0.5f);
    EXPECT_EQ(starsOut(), 2);
    player->grab("rotatorKeyRing");
    player->fingerGlide(Vec2(Game::worldToPixels(rotatorKeyRing->gameObject->position())), 0.1f);
    player->wait(1);
    EXPECT_EQ(starsOut(), 2) << "a drag on the pivot enters nothing until it ends";
    player->release();
    player->wait(1);
    EXPECT_EQ(starsOut(), 0) << "a release without a turn is a wrong entry";
    for (const int stop : {3, 1, 5}) player->turnTo("rotatorKeyRing", stop / 6.0f);
    player->wait(0.5f);
    EXPECT_EQ(starsOut(), 3);
    EXPECT_FALSE(rotatorKeyRing->usable);
    EXPECT_GT(keyDoor->current, 0);
    EXPECT_EQ(Game::currentPuzzle, 8);
}

TEST_F(FifthCage, TheStarDialWaitsForItsBolts) {
    playUpTo(1);
    player->turnTo("starRotatorSolver", starDialStop / 8.0f);
    player->wait(1);
    EXPECT_TRUE(isAtStart(starRotators_1)) << "the bolts are still in";
    player->tap("buttonStar");
    player->watch("starDoor");
    EXPECT_EQ(getHotspot(starRotatorSolver), starDialStop);
    EXPECT_FALSE(starRotatorSolver->usable);
}

// A socket takes only the diamond of its cut; the ray burns the cover of its board and goes out. The lock may be opened
// before the boards burn, and the hints then go on to the second board as soon as the third has burned.
TEST_F(FifthCage, EachSocketWantsItsDiamond) {
    playUpTo(4);
    player->zoomTo("diamond4Zoom");
    player->useItem("itemGem5", "placeDiamondZoom4");
    player->wait(1);
    EXPECT_TRUE(hasItem(itemGem5));
    EXPECT_FALSE(diamondPlaced4->visible);
    player->useItem("itemGem4", "placeDiamondZoom4");
    player->wait(1);
    EXPECT_TRUE(diamondPlaced4->visible);
    player->castSpell("castSpell4", GestureType::Fire);
    player->wait(4);
    EXPECT_TRUE(empFire4->visible);
    EXPECT_TRUE(isAtEnd(burn4));
    EXPECT_FALSE(HeatRay4->visible);

    player->zoomTo("combLockZoom");
    for (const int wheel : {1, 2, 3})
        player->roll(fmt::format("lockRot_{}", wheel), lockCode[wheel - 1] / 6.0f, {1, 0});
    player->waitUntil("the second box to turn", [this] { return boxPuzzle2->current > 0; });
    EXPECT_EQ(Game::currentPuzzle, 4);
    for (const int socket : {5, 6}) {
        player->zoomTo(fmt::format("diamond{}Zoom", socket));
        player->useItem(fmt::format("itemGem{}", socket), fmt::format("placeDiamondZoom{}", socket));
        player->wait(1);
        player->castSpell(fmt::format("castSpell{}", socket), GestureType::Fire);
        if (socket == 5) {
            player->wait(4);
            EXPECT_EQ(Game::currentPuzzle, 4) << "two boards of three";
        }
    }
    player->waitUntil("the third board to burn", [this] { return isAtEnd(burn6); });
    EXPECT_EQ(Game::currentPuzzle, 6);
}

TEST_F(FifthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx
