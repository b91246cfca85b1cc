/*
 * Runs the engine in whole steps and compares how many particles a system holds, and where and in
 * what colour they are drawn, with figures worked out from its rate, burst, life and speed. The
 * tests build their systems through make, let time pass with wait and read a particle back through
 * first.
 */
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() { Engine::reset(); }
    ~ParticleSystemTest() override { Engine::reset(); }

    static ParticleSystem* make(const ParticleSettings& settings) {
        auto object = std::make_unique<SceneObject>("Emitter");
        ParticleSystem* system = object->add<ParticleSystem>();
        system->settings = settings;
        // The move hands over the ownership and leaves the object where it is, so the pointer
        // stays good while the scene keeps it.
        Scenes::adopt(std::move(object));
        return system;
    }
    static void wait(float seconds) {
        for (int i = 0; i < roundToInt(seconds * 60); ++i) Engine::step();
    }
    static Sprite first(const ParticleSystem* system) {
        std::vector<Sprite> sprites;
        system->appendSprites(sprites);
        return sprites.at(0);
    }
};

TEST_F(ParticleSystemTest, StoppingLetsTheLivingFinishAndLeavesTheRulesDiceAlone) {
    Random dice = Random::rules;
    ParticleSystem* system = make({.shape = ParticleSettings::Shape::Sphere, .rate = 30, .life = Vec2(2)});
    wait(3);
    // Births and deaths balance at rate times life, 30 x 2 = 60; a second after the stop, the 30
    // born in the last second are left.
    EXPECT_NEAR(system->particleCount(), 60, 1);
    system->stop();
    wait(1);
    EXPECT_NEAR(system->particleCount(), 30, 1);
    wait(1.1f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(Random::rules.next(), dice.next());
}

TEST_F(ParticleSystemTest, PrewarmingStartsFullAndABurstCanBePlayedAgain) {
    EXPECT_NEAR(make({.rate = 30, .prewarm = true, .life = Vec2(2)})->particleCount(), 60, 1);

    ParticleSystem* burst = make({.rate = 0, .burst = 5, .autoPlay = false});
    // The count is read before play, so 10 needs the first burst to be still alive when the second
    // comes.
    for (int expected : {0, 5, 10}) {
        EXPECT_EQ(burst->particleCount(), expected);
        burst->play();
        wait(0.1f);
    }
    burst->object().setActive(false);
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheirObject) {
    for (bool worldSpace : {false, true}) {
        ParticleSystem* system = make({.rate = 0, .burst = 1, .worldSpace = worldSpace});
        system->object().setPosition({3, 0, 0});
        EXPECT_EQ(first(system).position.x, worldSpace ? 0 : 3);
    }
}

TEST_F(ParticleSystemTest, LivingParticlesTakeANewColourAndScatterFromWhereTheyAre) {
    ParticleSystem* system = make({.rate = 0, .burst = 1, .life = Vec2(100), .speed = Vec2(1), .direction = axis::up});
    system->startColor = rgb(0xff0000);
    wait(1);
    EXPECT_LT(first(system).color.g, 0.02f);

    system->scatter({.speedFactor = 10, .remainingLife = 1});
    wait(0.5f);
    // One second at speed 1, then half a second at 10 times that: 1 + 5 = 6.
    EXPECT_NEAR(first(system).position.y, 6, 0.01f);
    wait(0.6f);
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
}  // namespace hx
