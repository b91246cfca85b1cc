// Templates are kept between their copies with their components' settings as stored, and read again for each copy.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/scene/Animator.h"
#include "engine/scene/MeshRenderer.h"
#include "support/SceneSource.h"

namespace hx {
namespace {

struct TemplateTest : testing::Test {
    void SetUp() override {
        Engine::reset();
        Assets::overlay = source.folder.path;
    }
    void TearDown() override {
        Assets::overlay.clear();
        Engine::reset();
    }

    SceneSource source;
};

TEST_F(TemplateTest, EveryCopyGetsEachOfItsComponentsOwnSettings) {
    // Two animators, so that settings handed to the wrong component or dropped after the first copy would show.
    const Bytes stored = source
                             .compile(R"(
objects:
  - Bird:
      shapes: [{box: [1, 1, 1], finish: {color: "a02020"}}]
      animator:
        start: perched
        states: {perched: {time: 1, loop: true}, flying: {time: 2}}
        transitions: [{trigger: Fly, to: flying}]
      children:
        - Wing:
            animator:
              start: folded
              states: {folded: {time: 1, loop: true}, open: {time: 1}}
              transitions: [{trigger: Open, to: open}]
)")
                             .scene.write();
    source.write("templates/bird.scene", std::string(asText(stored)));

    std::vector<SceneObject*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(Scenes::instantiateTemplate("bird"));
    Engine::step();
    for (SceneObject* bird : copies) {
        Animator* body = bird->get<Animator>();
        Animator* wing = bird->require("Wing")->get<Animator>();
        ASSERT_TRUE(body && wing);
        EXPECT_EQ(body->stateName(), "perched");
        EXPECT_EQ(wing->stateName(), "folded");
    }
    copies[1]->get<Animator>()->setTrigger("Fly");
    Engine::step();
    EXPECT_EQ(copies[0]->get<Animator>()->stateName(), "perched");
    EXPECT_EQ(copies[1]->get<Animator>()->stateName(), "flying");
    // The copies share the mesh that the file stores once.
    EXPECT_EQ(copies[0]->get<MeshRenderer>()->mesh, copies[2]->get<MeshRenderer>()->mesh);
    EXPECT_NE(copies[0]->get<MeshRenderer>()->mesh, nullptr);
}

}  // namespace
}  // namespace hx
