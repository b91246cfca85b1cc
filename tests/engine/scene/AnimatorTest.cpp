/*
 * Loads a small bird scene for each test and steps the engine by hand, so that states, fades,
 * events, a director and a path can be checked at known moments. The tests set parameters and
 * triggers, let time pass with run, then read local positions with place. Moves add to the rest
 * pose: Body rests at y 1 and stands at 3 in hop.
 */
#include "engine/scene/Animator.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Director.h"
#include "engine/scene/PathTween.h"
#include "support/SceneSource.h"

namespace hx {
namespace {

struct AnimatorTest : testing::Test {
    void SetUp() override {
        Engine::reset();
        SceneSource().load(R"(
objects:
  - Bird:
      children:
        - Body: {position: [0, 1, 0], children: [Head]}
        - Path: {pathTween: {points: [[1, 0, 0], [10, 0, 0]], time: 2, face: true, movesParent: true}}
      director: {time: 2, moves: {Path: {position: [0, 0, 4]}}}
      animator:
        start: idle
        states:
          idle: {time: 1, loop: true, moves: {Head: {position: [1, 0, 0]}}, events: [{second: 0, name: tweet}]}
          hop: {time: 1, moves: {Body: {from: {position: [0, 2, 0]}, position: [0, 2, 0]}}}
          peck: {time: 1}
        transitions:
          - {trigger: Hop, to: hop, fade: 0.5}
          - {from: idle, atEnd: true, when: {IdleIndex: 2, hungry: true}, to: peck}
)");
        bird = Scenes::find("Bird");
        animator = bird->get<Animator>();
    }
    void TearDown() override { Engine::reset(); }

    static void run(float seconds) {
        for (int step = roundToInt(seconds * Time::stepsPerSecond); step > 0; --step) Engine::step();
    }
    Vec3 place(std::string_view name) const { return bird->require(name)->localPosition(); }

    SceneObject* bird = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LoopsAndLeavesAtTheEndOnceEveryConditionHolds) {
    int tweets = 0;
    animator->onEvent = [&](std::string_view) { ++tweets; };
    animator->setInteger("IdleIndex", 2);
    run(2.25f);
    // After two loops and a quarter, Head is a quarter of the way to x 1, and tweet has come at 0,
    // 1 and 2 seconds.
    EXPECT_NEAR(place("Head").x, 0.25f, 0.02f);
    EXPECT_EQ(tweets, 3);

    animator->setBool("hungry", true);
    // This ends at 2.75 seconds: both conditions hold, but atEnd keeps idle until its loop ends at
    // 3.
    run(0.5f);
    EXPECT_EQ(animator->stateName(), "idle");
    run(0.5f);
    EXPECT_EQ(animator->stateName(), "peck");
    EXPECT_EQ(place("Head").x, 0);
}

TEST_F(AnimatorTest, ATriggerFadesOverAndDoesNotRestartItsState) {
    for (int step = 0; step < 16; ++step) {
        animator->setTrigger("Hop");
        Engine::step();
    }
    // About halfway through the fade from 1 to 3. Were hop restarted by each trigger, Body would
    // stay near 1.
    EXPECT_NEAR(place("Body").y, 2, 0.1f);
    run(2);
    EXPECT_EQ(place("Body").y, 3);

    bird->setActive(false);
    bird->setActive(true);
    run(0.1f);
    EXPECT_EQ(animator->stateName(), "idle");
    EXPECT_EQ(place("Body").y, 1);
}

TEST_F(AnimatorTest, DirectorsAndPathsWaitToBePlayed) {
    run(1);
    EXPECT_EQ(bird->get<Director>()->time(), 0);
    bird->get<Director>()->play();
    bird->require<PathTween>("Path")->play();
    run(1);
    EXPECT_NEAR(place("Path").z, 2, 0.05f);
    // Half of the 10 units from the bird's start at 0, not the 5.5 midway between the two points.
    EXPECT_NEAR(bird->position().x, 5, 0.3f);
    EXPECT_NEAR(bird->forward().x, 1, 1e-3f);
    run(2);
    EXPECT_EQ(bird->get<Director>()->time(), 2);
    EXPECT_NEAR(bird->position().x, 10, 1e-4f);
}

}  // namespace
}  // namespace hx
