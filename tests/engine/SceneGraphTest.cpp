/*
 * Drives the scene graph headlessly through Engine::step and checks component lifecycles,
 * transforms, cloning, routines, tweens and ray casts. The engine's state is global, so the
 * fixture resets it before and after each test. Callbacks and routines write into locals of the
 * test body, and the test compares those once the steps are done.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"

namespace hx {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") {
    return distance(arg, expected) < 1e-4f;
}

struct SceneGraph : testing::Test {
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }
    static void steps(int count) {
        while (count--) Engine::step();
    }
};

struct Diary : Component {
    // Borrowed from the test, so the vector has to outlive the component's last callback, the one
    // on destruction included.
    std::vector<std::string>* calls;

    explicit Diary(std::vector<std::string>* into) : calls(into) {}
    void onAwake() override { calls->push_back("awake"); }
    void onEnable() override { calls->push_back("enable"); }
    void onStart() override { calls->push_back("start"); }
    void onUpdate() override { calls->push_back("update"); }
    void onLateUpdate() override { calls->push_back("late"); }
    void onDisable() override { calls->push_back("disable"); }
    void onDestroy() override { calls->push_back("destroy"); }
};

TEST_F(SceneGraph, AComponentSleepsUnderAnInactiveParentAndThenLivesItsWholeLife) {
    std::vector<std::string> calls;
    const Ref<SceneObject> parent = Scenes::create("parent");
    parent->setActive(false);
    const Ref<Diary> diary = parent->createChild("child")->add<Diary>(&calls);
    steps(1);
    EXPECT_TRUE(calls.empty());

    parent->setActive(true);
    // Destruction is asked for before any step has run with the parent active, yet start, update
    // and late are still expected ahead of disable: the object lives out the step.
    parent->destroy();
    steps(2);
    EXPECT_THAT(calls, ElementsAre("awake", "enable", "start", "update", "late", "disable", "destroy"));
    // New objects are made before the references are tested. A reference that merely looked
    // whether its slot is in use would now take the newcomer for the old object.
    Scenes::create("takes the freed handles")->add<Collider>();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(diary);
}

TEST_F(SceneGraph, ReparentingKeepsTheWorldPoseAndAChildFollowsItsParent) {
    SceneObject* parent = Scenes::create("parent");
    parent->setLocalPose({1, 2, 3}, euler(0, 90, 0), Vec3(2));
    SceneObject* child = Scenes::create("child");
    child->setLocalPosition({3, 2, 3});
    child->setParent(parent);
    // The child stands 2 along x from the parent. Undoing the quarter turn makes that 2 along z,
    // and undoing the scale of 2 leaves 1.
    EXPECT_THAT(child->localPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(child->worldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(child->forward(), IsNear(axis::forward));

    // An inactive parent must still carry its child along. Scenes::find passes over the inactive
    // child, while the lookup by path from the world still reaches it.
    parent->setActive(false);
    parent->translate(axis::up);
    EXPECT_THAT(child->position(), IsNear(Vec3(3, 3, 3)));
    EXPECT_EQ(Scenes::find("child"), nullptr);
    EXPECT_EQ(Scenes::world().find("parent/child"), child);
}

TEST_F(SceneGraph, EulerAnglesApplyZThenXThenY) {
    // Z turns right into up, X turns up into forward, and Y turns forward back into right. In the
    // reverse order the vector would end up pointing left.
    EXPECT_THAT(euler(90, 90, 90) * axis::right, IsNear(axis::right));
    EXPECT_THAT(euler(15, 180, 0) * axis::forward,
                IsNear(Vec3(0, -std::sin(radians(15.0f)), -std::cos(radians(15.0f)))));
    // Angles above 180 must come back as they were given, not as their negative equivalents.
    EXPECT_LT(distance(eulerAngles(euler(20, 250, 310)), Vec3(20, 250, 310)), 0.01f);
}

TEST_F(SceneGraph, ACloneHasMaterialValuesOfItsOwn) {
    SceneObject* original = Scenes::create("lamp");
    original->createChild("glass")->add<MeshRenderer>()->material.cutoff = 0.5f;
    SceneObject* twin = original->clone();
    // The change comes after the cloning, so a material shared between the two would show 1 in the
    // twin instead of 0.5.
    original->getInChildren<MeshRenderer>()->material.cutoff = 1;
    EXPECT_EQ(twin->name, "lamp(Clone)");
    EXPECT_EQ(twin->getInChildren<MeshRenderer>()->material.cutoff, 0.5f);
    EXPECT_EQ(MeshRenderer::all().size(), 2u);
}

// Never returns by itself, so it has to be ended from outside. The vector must live for as long as
// the routine may be resumed.
Routine noteFrames(std::vector<int64_t>* frames) {
    for (;;) {
        frames->push_back(Time::frameCount);
        co_await nextFrame();
        frames->push_back(Time::frameCount);
        co_await waitSeconds(0.1f);
    }
}

TEST_F(SceneGraph, ARoutineWaitsWholeStepsAndEndsWithItsOwner) {
    std::vector<int64_t> frames;
    SceneObject* owner = Scenes::create("owner");
    owner->add<Component>()->startRoutine(noteFrames(&frames));
    owner->destroy(0.2f);
    steps(60);
    // The wait of 0.1 seconds lasts from frame 1 to frame 7, six steps. The next note would fall
    // on frame 14, but the owner is gone after 0.2 seconds, about twelve steps in.
    EXPECT_THAT(frames, ElementsAre(0, 1, 7, 8));
}

TEST_F(SceneGraph, ATweenLandsExactlyAndOneWhoseTargetIsGoneNeverCompletes) {
    int completed = 0;
    SceneObject* stays = Scenes::create("stays");
    SceneObject* goes = Scenes::create("goes");
    for (SceneObject* object : {stays, goes}) {
        Tween::moveLocal(object, {0.1f, 0.7f, 0.3f}, 0.3f, {.delay = 0.1f, .onComplete = [&] { ++completed; }});
    }
    // Falls halfway through the tween, which starts after 0.1 seconds and would end at 0.4.
    goes->destroy(0.2f);
    steps(60);
    // Compared exactly: the last step has to set the target itself and not a sum of rounded
    // increments.
    EXPECT_EQ(stays->localPosition(), Vec3(0.1f, 0.7f, 0.3f));
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneGraph, ARayThroughAnObjectsPixelHitsItsColliderWhileThatIsOn) {
    auto* camera = Scenes::create("camera")->add<Camera>();
    camera->renderScale = 0.5f;
    camera->object().setLocalPose({0, 1, 3}, euler(15, 180, 0), Vec3(1));
    SceneObject* button = Scenes::create("button");
    button->setLocalPose({0.4f, 0.5f, 0}, euler(0, 0, 45), Vec3(0.1f));
    auto* collider = button->add<Collider>();

    const Vec2 pixel = camera->worldToScreenPoint(button->position());
    EXPECT_LT(pixel.x, camera->pixelSize().x / 2) << "+x is on the left when looking along -z";
    const auto hit = Physics::raycast(camera->screenPointToRay(pixel));
    ASSERT_TRUE(hit);
    // The scale of 0.1 puts the collider's front face 0.05 ahead of the button's centre, on the
    // camera's side.
    EXPECT_NEAR(hit->point.z, 0.05f, 1e-4f);

    // This point lies 0.06 right and 0.06 up, about 0.085 along the diagonal that the turned box
    // has as its own axis. That is beyond the half width of 0.05, but within the 0.1 of the
    // doubled size.
    const Ray beside = camera->screenPointToRay(camera->worldToScreenPoint({0.46f, 0.56f, 0}));
    EXPECT_FALSE(Physics::raycast(beside));
    collider->size *= 2;
    EXPECT_TRUE(Physics::raycast(beside));
    collider->setEnabled(false);
    EXPECT_FALSE(Physics::raycast(beside));
}

}  // namespace
}  // namespace hx
