/*
 * Checks how the level registry translates between scene names, positions, root object names,
 * display numbers and a level's functions. Nearly all of it is plain lookup that needs no running
 * game. The shared state is the set of registered levels and the selected position, which the test
 * that changes it puts back.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "game/LevelRegistry.h"

namespace hx {
namespace {

struct Level987 {
    static void init() {}
    static void processEvent(InteractionEvent) {}
};
// Registers the empty level at namespace scope, before any test runs, under the number in its type
// name.
HX_LEVEL(Level987)

TEST(Registry, ALevelIsFoundByTheNumberOfItsRoot) {
    const LevelDelegates* level =
        LevelRegistry::getLevelDelegatesWithIndex(*LevelRegistry::levelIndexOfRoot("Cage_987"));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->init, &Level987::init);
    // A root name needs a number that fits: no prefix, no digits, a letter and a value beyond the
    // range of int all give no index.
    for (const char* name : {"Empty", "Cage_", "Cage_x", "Cage_99999999999"})
        EXPECT_FALSE(LevelRegistry::levelIndexOfRoot(name)) << name;

    // The capture has to exist before the lookup, or the message would be missed.
    LogCapture log;
    EXPECT_FALSE(LevelRegistry::getLevelDelegatesWithIndex(1007));
    EXPECT_TRUE(log.contains("Didnt find delegates for face level 1007"));
}

TEST(Registry, ScenesHaveTheirPositions) {
    // A "Level" name without a place gives -1, while a name like "Ads" gives no value at all. Two
    // scenes may share one position, as "Level119" and "Level1001" do with 60.
    const std::pair<const char*, std::optional<int>> cases[]{
        {"Level51", 0},      {"Level64", 5},      {"Level84", 16},      {"Level114", 59},     {"Level119", 60},
        {"Level1001", 60},   {"Level56", 61},     {"Level1000", 61},    {"Level115", 114},    {"Level120", 119},
        {"Level1005", 1005}, {"Level1008", 1008}, {"LevelSelect", 500}, {"Level500", 500},    {"Level501", 501},
        {"Level41", -1},     {"Level1", -1},      {"LevelX", -1},       {"Ads", std::nullopt}};
    for (const auto& [scene, position] : cases) EXPECT_EQ(LevelRegistry::positionOfScene(scene), position) << scene;
    EXPECT_EQ(LevelRegistry::faceLabel(1005), "F2");
    EXPECT_EQ(LevelRegistry::faceLabel(1007), "");
}

TEST(Registry, SceneNamesTellTwoPlayerAndFaceLevels) {
    // The cases include near misses: 119 lies between two two-player levels without being one, and
    // 1009 follows a face level.
    const std::tuple<const char*, bool, bool> cases[]{{"Level115", true, false},     {"Level125", true, false},
                                                      {"Level119", false, false},    {"Level1002", false, true},
                                                      {"Level1008", false, true},    {"Level1009", false, false},
                                                      {"LevelSelect", false, false}, {"Ads", false, false}};
    for (const auto& [scene, twoPlayer, face] : cases) {
        EXPECT_EQ(LevelRegistry::isMultiplayerLevel(scene), twoPlayer) << scene;
        EXPECT_EQ(LevelRegistry::isFaceLevel(scene), face) << scene;
    }
}

TEST(Registry, TheLevelNumberIsThePlaceOfTheSceneNamedByThePosition) {
    // The selected position is static, so it is kept and restored for the tests that follow.
    const int kept = LevelRegistry::currentSelectedLevel;
    // "Level51" opens the campaign and "Level60" is its ninth scene; "Level5" is none of them.
    const std::pair<int, const char*> cases[]{{51, "1"}, {60, "9"}, {5, "5"}, {-1, "-1"}};
    for (const auto& [position, number] : cases) {
        LevelRegistry::currentSelectedLevel = position;
        EXPECT_EQ(LevelRegistry::getLevelNumber(), number) << position;
    }
    LevelRegistry::currentSelectedLevel = kept;
}

TEST(Registry, EveryPositionThatHasASceneIsThatScenesPosition) {
    std::set<std::string_view> scenes;
    // Starts below zero and runs past the known positions, so that places without a scene are
    // tried as well.
    for (int position = -2; position < 600; ++position) {
        const std::string_view scene = LevelRegistry::sceneOfPosition(position);
        if (scene.empty()) continue;
        EXPECT_EQ(LevelRegistry::positionOfScene(scene), position);
        scenes.insert(scene);
    }
    // The count stops the loop from passing just because every position came back empty.
    EXPECT_EQ(scenes.size(), 73u);
}

}  // namespace
}  // namespace hx
