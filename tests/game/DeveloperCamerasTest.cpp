/*
 * Flies, turns and toggles the debugging objects of the "NoPuzzle" scene by synthetic keys, a drag
 * and direct calls, and reads the outcome from the scene objects themselves. SetUp loads the scene
 * afresh for each test, so every pose starts from the scene's own. Checks follow a pause, because
 * the cameras go on moving after the input ends.
 */
#include "engine/scene/Scenes.h"
#include "game/debug/Testers.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

struct DeveloperCameras : GameFixture {
    void SetUp() override { load({.scene = "NoPuzzle"}); }

    // The keys go down together before the first frame and come up together after the last, so
    // they act as one chord.
    void hold(std::initializer_list<Key> keys, int frames) {
        for (const Key key : keys) finger().game.post({.type = InputEvent::Type::KeyDown, .key = key});
        step(frames);
        for (const Key key : keys) finger().game.post({.type = InputEvent::Type::KeyUp, .key = key});
        wait(5);
    }
};

TEST_F(DeveloperCameras, KeysFlyOneAndAnotherKeepsLookingAtIt) {
    const SceneObject& flier = *Scenes::find("Flier");
    hold({Key::W, Key::S}, 60);
    // W and S cancel out exactly, so the comparison needs no tolerance.
    EXPECT_EQ(flier.position(), Vec3(0));
    hold({Key::W, Key::LeftShift}, 90);
    EXPECT_LT(distance(flier.position(), Vec3(0, 0, 3)), 0.05f);
    EXPECT_LT(angleBetween(Scenes::find("Watcher")->forward(), Vec3(-1, 0, 1)), 1);
}

TEST_F(DeveloperCameras, ADragTurnsTheOrbitAndTiltsItUpToItsLimit) {
    pull({180, 1000}, {540, 200});
    wait(3);
    EXPECT_LT(angleBetween(Scenes::find("Pivot")->localRotation(), euler(0, 90, 0)), 0.5f);
    EXPECT_LT(angleBetween(Scenes::find("Rotator")->localRotation(), euler(-30, 0, 0)), 0.5f);
}

TEST_F(DeveloperCameras, ThePerformanceTesterSwitchesWholeGroups) {
    step();
    auto* tester = Scenes::find("Tester")->get<PerformanceTester>();
    for (const int group : {3, 5, -1}) tester->Toggle(group);
    EXPECT_TRUE(Scenes::find("Watcher") && !Scenes::find("Flier") && !Scenes::find("Pivot"));
    // Group 3 alone brings both objects back, so neither 5 nor -1 has a hold on them.
    tester->Toggle(3);
    EXPECT_TRUE(Scenes::find("Flier") && Scenes::find("Pivot"));
}

}  // namespace
}  // namespace hx
