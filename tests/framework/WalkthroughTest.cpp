/*
 * Plays recorded hints on a copy of the level's puzzle and checks what is shown meanwhile and what
 * is left afterwards. The fixture registers an inactive clone with WalkthroughSystem and stores a
 * short recording as hint "0". Tests then load a hint by name, play it, let time pass and stop it,
 * or replace the recording with an altered one first. The system's state is static, so the tests
 * reach it through W and not through an instance.
 */
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/Rig.h"
#include "framework/WalkthroughSystem.h"
#include "framework/walkthrough/RecordingStream.h"

namespace hx {
namespace {

/// Hint "0" lasts 2 s. Half-way, the first object jumps and lights up, and a finger comes down.
struct Walkthrough : Rig {
    using W = WalkthroughSystem;

    void SetUp() override {
        start();
        cam->gameObject->add<MeshRenderer>();
        cam->originalEmissionColor = Color(0, 0.5f, 0, 1);
        SceneObject* copy = cageGameObject->clone();
        copy->setActive(false);
        // The emission colour and the renderer are set by now, so the clone and the system both
        // start from them.
        W::init(cageGameObject->get<LevelContainer>(), copy);

        // A recording needs an entry for every playback object; with one fewer it is refused.
        recording.data.resize(W::playbackObjects.size());
        recording.data[0] = {.position = {{{1, 0, 0}, 0}, {{2, 0, 0}, 256}}, .meta = {{}, {256, 255, true, 256}}};
        store("0", writeRecording(recording));
    }

    static void store(std::string_view quest, Bytes bytes) {
        if (!W::hintsAssets) W::hintsAssets.emplace();
        // The name has to match the one that loadWalkthrough looks up for this level. A stream
        // stored again under the same quest replaces the earlier one.
        W::hintsAssets->assets[HintBundle::assetNameFor(W::levelContainer->levelId, quest)] = std::move(bytes);
    }

    RecordingCompressed recording{.camera = {{{0, 5, 0}, {}, 0}},
                                  .inventory = {{.items = 2}},
                                  .finger = {{{0.25f, 0.5f, 0}, 0, 1}},
                                  .duration = 2,
                                  .fieldOfView = 60};
};

TEST_F(Walkthrough, ReplaysInALoopOnTheCopyAndGivesTheRealPuzzleBack) {
    const Game& controller = *Game::instance;
    const SceneObject& copied = W::playbackObjects[0]->object();
    W::loadWalkthrough(0, "0");
    ASSERT_TRUE(W::play());
    wait(1.5f);
    EXPECT_TRUE(copied.activeInHierarchy() && !cageGameObject->activeSelf());
    EXPECT_EQ(copied.position().x, 2);
    // The key's 256 stands for 2, which multiplies the original colour, alpha included: (0, 0.5,
    // 0, 1) becomes (0, 1, 0, 2).
    EXPECT_EQ(copied.get<MeshRenderer>()->material.emissionColor, Color(0, 1, 0, 2));
    EXPECT_EQ(Game::instance->sceneCamera->object().position(), Vec3(0, 5, 0));
    EXPECT_TRUE(controller.pointer->object().activeSelf());
    // The finger is recorded at 0.25 of the width, and a quarter of 720 pixels is 180.
    EXPECT_NEAR(controller.pointer->rect().screenPosition().x, 180, 0.1f);
    // The recorded mask 2 is an id plus one in the first slot, so it shows item 1.
    EXPECT_TRUE(Game::items2d[1]->object().activeSelf());

    // 2.5 s after the start, the loop of 2 s is at 0.5 s again, before the jump and the finger.
    wait(1);
    EXPECT_EQ(copied.position().x, 1);
    EXPECT_FALSE(controller.pointer->object().activeSelf());

    W::stop();
    wait(0.1f);
    EXPECT_TRUE(!copied.activeInHierarchy() && cageGameObject->activeSelf());
    EXPECT_EQ(getPosition(cam), Vec3(0, 0, -3));
    EXPECT_FALSE(Game::items2d[1]->object().activeSelf());
}

TEST_F(Walkthrough, AHintThatCannotBeUsedDoesNotStartNorReplayTheLastOne) {
    store("damaged", {0, 1, 2});
    RecordingCompressed tooFew = recording, noCamera = recording, noTime = recording;
    tooFew.data.pop_back();
    noCamera.camera.clear();
    noTime.duration = 0;
    store("tooFew", writeRecording(tooFew));
    store("noCamera", writeRecording(noCamera));
    store("noTime", writeRecording(noTime));

    for (const char* quest : {"missing", "damaged", "tooFew", "noCamera", "noTime"}) {
        // A good hint is loaded first in every round, so a failed load that kept it would let
        // play() succeed.
        W::loadWalkthrough(0, "0");
        const int complaints = game->log.warningsAndErrors();
        W::loadWalkthrough(0, quest);
        EXPECT_FALSE(W::play()) << quest;
        // Loading and trying to play leave one line in the log between them.
        EXPECT_EQ(game->log.warningsAndErrors(), complaints + 1) << quest;
        EXPECT_TRUE(!W::isPlaying() && cageGameObject->activeSelf());
    }
}

TEST_F(Walkthrough, NeitherHintNorRecordingOutlivesTheLevel) {
    W::loadWalkthrough(0, "0");
    W::play();
    Scenes::load("Rig");
    wait(0.1f);
    EXPECT_FALSE(W::isPlaying() || W::recordingCompressed);
}

TEST_F(Walkthrough, ARecordedSpellIsDrawnButNotCast) {
    const SceneObject& screen = Game::instance->gestureSpellsScreenRef->object();
    // The second check comes at 2.8 s. With the usual 2 s the loop would be back at 0.8 s, where
    // the spell is being drawn again.
    recording.duration = 5;
    recording.spell = {{true, static_cast<std::uint8_t>(GestureType::Fire), 0.5f}, {true, 0, 1}};
    store("1", writeRecording(recording));
    W::loadWalkthrough(0, "1");
    ASSERT_TRUE(W::play());
    wait(0.8f);
    EXPECT_TRUE(screen.activeSelf() && Game::instance->isAutoDrawingSpell());
    wait(2);
    EXPECT_FALSE(Game::instance->isAutoDrawingSpell());
    // A spell that was really cast would have left its gesture here.
    EXPECT_EQ(currentSpellGesture, GestureType::None);
    W::stop();
    wait(0.1f);
    EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
}  // namespace hx
