/*
 * Watches the animals of the scene Level0 over simulated time: how a bird idles and leaves, how
 * the griffin answers keys and how the dragonfly claps its wings. The fixture starts the game, and
 * its finger serves mainly to let time pass. Most checks bracket a moment, so they depend on the
 * waits before them adding up.
 */
#include <gtest/gtest.h>

#include "engine/scene/Animator.h"
#include "engine/scene/Scenes.h"
#include "framework/Audio.h"
#include "frontend/creatures/Bird.h"
#include "frontend/creatures/EndDragonFly.h"
#include "game/LevelRegistry.h"
#include "playtest/Finger.h"

namespace hx {
namespace {

struct Creatures : testing::Test {
    Playthrough game{{"Level0"}};
    Finger finger{game};
    // Members are set up in the order of their declaration, so the raven can be found only because
    // the game above has started its scene.
    SceneObject& raven = *Scenes::find("Raven");

    std::array<int, 4> countIdles(int frames) {
        std::array<int, 4> counts{};
        for (int i = 0; i < frames; ++i) {
            game.step();
            // Counts frames and not idles, so a long idle weighs more. at() throws on an index
            // beyond the four known ones.
            ++counts.at(raven.getInChildren<Animator>()->getInteger("IdleIndex"));
        }
        return counts;
    }

    void holdKey(Key key, float seconds) {
        game.post({.type = InputEvent::Type::KeyDown, .key = key});
        finger.wait(seconds);
        game.post({.type = InputEvent::Type::KeyUp, .key = key});
    }
};

TEST_F(Creatures, ABirdIdlesByItsWeights) {
    const auto counts = countIdles(2000);
    const std::vector<float>& weights = raven.get<Bird>()->animationWeights;
    // 2000 frames at 200 for each unit of weight imply weights that add up to ten. The wide margin
    // allows for chance.
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(counts[i], weights[i] * 200, 70) << i;
    LevelRegistry::currentSelectedLevel = 23;
    EXPECT_EQ(countIdles(200)[3], 0);
}

TEST_F(Creatures, ABirdLeavesAfterASecondAndIsHiddenOnItsWay) {
    Bird& bird = *raven.get<Bird>();
    const Vec3 perch = raven.position();
    bird.autoFlyAway = true;
    finger.wait(0.95f);
    EXPECT_FALSE(bird.flewAway);
    finger.wait(1.5f);
    EXPECT_GT(raven.position().y, perch.y + 1.5f);
    // The body is still shown 2.45 s after the start and hidden by 2.75 s, which brackets the
    // moment it disappears.
    EXPECT_TRUE(raven.require("Body")->activeSelf());
    finger.wait(0.3f);
    EXPECT_FALSE(raven.require("Body")->activeSelf());
}

TEST_F(Creatures, TheGriffinFollowsTheKeys) {
    const Animator& griffin = *Scenes::find("Griffin")->get<Animator>();
    holdKey(Key::R, 0.1f);
    EXPECT_EQ(griffin.stateName(), "eat");
    finger.wait(1.2f);
    EXPECT_EQ(griffin.stateName(), "idle");
    // Gliding, it looks left, then right, and then ahead again.
    holdKey(Key::S, 0.05f);
    // Each wait starts where the last one ended, so the states have to come in this order, each
    // within 2.2 s.
    for (const char* state : {"glide", "lookleft", "lookright", "glide"}) {
        finger.waitUntil(
            state, [&] { return griffin.stateName() == state; }, 2.2f);
    }
    holdKey(Key::Up, 1);
    EXPECT_GT(griffin.object().position().y, 2);
}

TEST_F(Creatures, AWingClapOfTheDragonflyStartsItsCooldown) {
    Audio::init();
    const endDragonFly& dragonfly = *Scenes::find("Dragonfly")->get<endDragonFly>();
    finger.wait(0.75f);
    EXPECT_NEAR(dragonfly.cooldownToNextClap, 0.75f, 0.05f);
}

}  // namespace
}  // namespace hx
