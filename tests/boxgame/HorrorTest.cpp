/*
 * Sets off the scares and the clown's jump and checks that they come in order, last as long as
 * they should and put the room, camera and sound back. `eventRuns` and `clownJumps` are the
 * conditions that the tests wait on, and `std::not_fn` turns a wait for the start into one for the
 * end. A triggered event does not begin at once, so a test has to wait for its start before it can
 * measure its length.
 */
#include <gmock/gmock.h>

#include "boxgame/BoxStage.h"
#include "boxgame/DirtMask.h"
#include "engine/core/Screen.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Texture.h"
#include "framework/PlayerSave.h"
#include "support/BoxGame.h"

namespace hx {
namespace {

using Rules = HexcrateUtils;
using testing::AllOf;
using testing::Ge;
using testing::Le;
constexpr float aFewSteps = 0.07f;

bool eventRuns() {
    return Rules::sanityEventPlaying;
}

// The play time is 0 before a jump and again after it.
bool clownJumps() {
    return Rules::clownPlayTime != 0;
}

TEST(Horror, TheRotationGrowsWithThePack) {
    struct Case {
        GameMode mode;
        int pack;
        std::vector<int> events;
    };
    // The first number of a list is triggered by hand; each later one is what the event before it
    // has to choose. In the normal mode pack 2 runs 0, 1, 2 and returns to 0. The AR rows return
    // to 1 and never reach 0.
    const std::vector<Case> cases{
        {GameMode::Normal, 0, {0, 0}},   {GameMode::Normal, 2, {0, 1, 2, 0}}, {GameMode::Normal, 5, {4, 5, 0}},
        {GameMode::AR, 0, {1, 1}},       {GameMode::AR, 2, {2, 1, 3, 1}},     {GameMode::AR, 4, {1, 3, 4, 1}},
        {GameMode::AR, 5, {3, 4, 5, 1}},
    };
    BoxGame box;
    box.player.wait(0.1f);
    for (const Case& each : cases) {
        PlayerSave::current->gameMode = each.mode;
        Game::packIndex = each.pack;
        Rules::TriggerSanityEvent(each.events[0]);
        for (int expected : each.events) {
            EXPECT_EQ(Rules::nextSanityEventIndex, expected) << "pack " << each.pack;
            Rules::OnSanityEvent();
            // Cuts the event off once it has chosen its successor, so that events do not overlap
            // and the loop needs no waiting.
            Game::instance->stopRoutines();
        }
    }
}

TEST(Horror, AnEventWaitsWhileAMenuIsOpenAndSoDoesTheClown) {
    BoxGame box;
    box.player.waitUntilFree();
    box.player.press("OptionsButton");
    const float timeLeft = Rules::clownPlayTimer;
    // Long enough to pass the tenth second, when the first event would be due.
    box.player.wait(15);
    EXPECT_FALSE(eventRuns());
    // Compared exactly, because the clown's clock has to stand still and not just slow down.
    EXPECT_EQ(Rules::clownPlayTimer, timeLeft);

    box.player.press("Resume");
    EXPECT_TRUE(eventRuns());
    EXPECT_THAT(Rules::nextSanityEventTime - Time::now(), AllOf(Ge(42), Le(52.25)));
}

TEST(Horror, EachEventLastsItsTimeAndLeavesTheRoomAsItWas) {
    // Dirt is left out because it has no fixed length: it stays until it is wiped off.
    const std::vector<std::pair<int, float>> lengths{{Rules::SanityLight, 1.75f},
                                                     {Rules::SanityText, 11.7f},
                                                     {Rules::SanityClown, 3.05f},
                                                     {Rules::SanityLevitation, 2},
                                                     {Rules::SanityDrunkCam, 6.7f}};
    BoxGame box;
    box.player.waitUntilFree();
    // Read once the box is free and before any event, so that every pass compares with the
    // undisturbed room.
    const Lighting lighting = RenderSettings::lighting;
    const Vec3 mist = BoxStage::BoxMistParent->position();
    const Vec3 clown = Rules::clown->position();
    for (const auto& [event, seconds] : lengths) {
        SCOPED_TRACE(event);
        Rules::TriggerSanityEvent(event);
        box.secondsUntil(eventRuns, 3);
        EXPECT_NEAR(box.secondsUntil(std::not_fn(eventRuns)), seconds, aFewSteps);
        EXPECT_EQ(RenderSettings::lighting.ambientIntensity, lighting.ambientIntensity);
        EXPECT_TRUE(BoxStage::spotlightAndBeamLight->activeSelf());
        // The two distances are added, so a shift of either the mist or the clown fails the check.
        EXPECT_LT(distance(BoxStage::BoxMistParent->position(), mist) + distance(Rules::clown->position(), clown),
                  1e-4);
        EXPECT_FALSE(Rules::clown->activeSelf());
        EXPECT_TRUE(Rules::boxElement->visible);
        EXPECT_FALSE(Game::cameraRestrictions.noZoom);
        EXPECT_EQ(AudioMixer::master()->getFloat("MasterPitch"), 1);
    }
}

TEST(Horror, DirtStaysUntilMostOfItIsWipedOff) {
    BoxGame box;
    box.player.zoomTo("ASide");
    Rules::TriggerSanityEvent(Rules::SanityDirt);
    box.secondsUntil(eventRuns, 3);
    box.player.wait(0.5f);
    EXPECT_FALSE(Game::cameraZoomed);

    // One stroke is enough to start the wiping sound but not to clear the dirt, so the event still
    // runs ten seconds later.
    box.player.draw(std::array{Vec2(100, 200), Vec2(600, 1000)}, 0.5f);
    EXPECT_TRUE(BoxGame::isSounding(MixerGroup::HX_SFX_DIRT_REMOVE));
    box.player.wait(10);
    EXPECT_TRUE(eventRuns());
    EXPECT_FALSE(BoxGame::isSounding(MixerGroup::HX_SFX_DIRT_REMOVE));

    box.player.waitUntilFree();
    EXPECT_FALSE(eventRuns());
}

TEST(Horror, TheBrushLagsBehindAFlickAndStaysInsideTheMask) {
    // The screen's size comes before the mask is made, because the expected height of 355 belongs
    // to this shape.
    Screen::width = 720;
    Screen::height = 1280;
    DirtMask mask;
    ASSERT_EQ(mask.texture()->height(), 355);
    mask.putBrush({0, 0});
    EXPECT_TRUE(mask.wipeTowards({720, 0}));
    // The finger jumped to the right edge, yet one call clears only up to column 47. Alpha 0 is
    // wiped and 255 still dirty.
    EXPECT_EQ(mask.texture()->pixel(47, 0).a, 0);
    EXPECT_EQ(mask.texture()->pixel(48, 0).a, 255);

    // Far outside the screen on both axes: the brush has to stay within the mask, and with no way
    // to go it wipes nothing.
    mask.putBrush({5000, -5000});
    EXPECT_FALSE(mask.wipeTowards({5000, -5000}));
}

TEST(Horror, ASceneLeftWhileTheViewSwaysDoesNotBendTheNext) {
    for (const int16_t quality : {0, 1}) {
        BoxGame box([&](PlayerSave& save) { save.qualityLevel = quality; });
        box.player.waitUntilFree();
        Rules::TriggerSanityEvent(Rules::SanityDrunkCam);
        box.player.wait(1.3f);
        // Quality 0 sways by shrinking the scene's rectangle and quality 1 by lowering the pitch,
        // so each pass also checks that the other effect is absent.
        EXPECT_EQ(RenderSettings::sceneRect.z < 1, quality == 0);
        EXPECT_EQ(AudioMixer::master()->getFloat("MasterPitch") < 1, quality == 1);

        // Leaves in the middle of the event, which lasts about 6.7 seconds, so its own ending has
        // not restored anything yet.
        Scenes::load("Level1");
        box.player.wait(0.1f);
        EXPECT_EQ(RenderSettings::sceneRect, Vec4(0, 0, 1, 1));
        EXPECT_EQ(AudioMixer::master()->getFloat("MasterPitch"), 1);
    }
}

TEST(Horror, TheClownJumpsAtTheLimitAndGivesTheCloseUpBack) {
    BoxGame box([](PlayerSave& save) { save.clownTimer = 1; });
    box.player.zoomTo("ASide");
    // Stops just under 15 seconds before the jump, when the tension sound is at half its volume.
    box.secondsUntil([] { return Rules::clownPlayTimer < 15; });
    EXPECT_NEAR(Rules::tensionSound->source->volume, 0.5, 0.01);

    box.secondsUntil(clownJumps);
    // The saved limit of 1 is a minute, hence 60 seconds.
    EXPECT_THAT(Time::sinceSceneLoad(), AllOf(Ge(60), Le(62)));
    EXPECT_TRUE(Game::hideHud && Rules::clown->activeSelf() && Rules::evilShineLight->activeSelf());
    EXPECT_EQ(Game::currentZoomCamera->localName, "camOverview");

    EXPECT_NEAR(box.secondsUntil(std::not_fn(clownJumps)), 5.3, aFewSteps);
    EXPECT_FALSE(Game::hideHud || Rules::clown->activeSelf() || Rules::evilShineLight->activeSelf());
    // The jump moved the view to the overview; the close-up that was open before has to return,
    // along with the button that leaves it.
    EXPECT_EQ(Game::currentZoomCamera->localName, "camASide");
    EXPECT_TRUE(Game::instance->unzoomButton->activeSelf());
    // After the jump the limit goes from 1 back to the full 6 minutes.
    EXPECT_EQ(Rules::currentClownTimer, 6);
    EXPECT_EQ(Rules::tensionSound->source->volume, 0);
}

TEST(Horror, AJumpEndsEvenIfTheLastPuzzleIsFinishedMeanwhile) {
    BoxGame box;
    box.player.waitUntilFree();
    Game::instance->ButtonClickClownPlay();
    box.secondsUntil(clownJumps);
    // Changed while the jump runs. The wait after it allows 6 seconds, a little more than the 5.3
    // of an undisturbed jump.
    Rules::puzzleFinished = {true, true, true, false};
    box.secondsUntil(std::not_fn(clownJumps), 6);
    EXPECT_FALSE(Game::hideHud || Game::cameraRestrictions.noZoom);
}

}  // namespace
}  // namespace hx
