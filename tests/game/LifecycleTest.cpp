/*
 * Takes the game through loads, reloads, pauses and odd saved values, and checks what carries over
 * from one scene to the next and what does not. The prepare hook changes the save or static state
 * ahead of a load, which then acts on it. Some tests use start(), others call load() and do their
 * own waiting, because they look at the time before the level is ready.
 */
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "framework/AudioLibHexcrate.h"
#include "framework/PlayerSave.h"
#include "game/Bench.h"
#include "game/CustomSizeRenderTarget.h"
#include "network/TarnAR.h"

namespace hx {
namespace {

using Lifecycle = Bench;

TEST_F(Lifecycle, ASetUpThatBindsNothingInheritsNothing) {
    start();
    // The tap and the play leave a zoomed camera and a moving lever behind, which the next load
    // has to clear away.
    tap(Parts::zoom);
    play(Parts::lever);
    onInit = nullptr;
    Scenes::load("Bench");
    // Events of the first run are dropped here, so an Animation counted below could come only from
    // a leftover play.
    events.clear();
    wait(2);
    EXPECT_EQ(elementCount + zoomAreasCount, 0);
    EXPECT_EQ(count(InteractionEvent::Animation), 0);
    EXPECT_FALSE(Game::cameraZoomed);
}

TEST_F(Lifecycle, ALevelThatLacksAnObjectIsClosedWithTheLoadersTicket) {
    // Requiring an object that the scene lacks makes the set-up fail. The loader must catch that,
    // close the scene and show its error screen.
    onInit = [] { Scenes::world().require("NoSuchObject"); };
    load({"Bench"});
    step(3);
    const SceneObject* ticket = Scenes::find("Loader/ErrorScreen");
    ASSERT_TRUE(ticket);
    EXPECT_TRUE(ticket->activeInHierarchy());
    EXPECT_TRUE(log().contains("The scene Bench is closed: there is no object 'NoSuchObject'"));
}

TEST_F(Lifecycle, TheAmbientLoopRunsOnThroughScenesAndAMissingModeBecomesNormal) {
    prepare = [] { PlayerSave::current->gameMode = GameMode::None; };
    start();
    EXPECT_TRUE(Game::isNormalMode());
    EXPECT_TRUE(log().contains("NO MODE SET IN PLAYER SAVE. SETTING TO Normal MODE."));
    const SoundId ambient = Audio::ambientSoundId;
    Scenes::load("Bench");
    wait(1);
    EXPECT_EQ(Audio::ambientSoundId, ambient);
    EXPECT_TRUE(Audio::isSoundPlaying(ambient));
    // Just 1 s passes after the second load, so the total shows that play time is carried across
    // scenes and not restarted.
    EXPECT_NEAR(PlayerSave::current->playTime, 8.5, 0.1);
}

TEST_F(Lifecycle, AModeThatDoesNotExistBecomesNormalToo) {
    for (const int byte : {0, 200}) {
        prepare = [byte] { PlayerSave::current->gameMode = static_cast<GameMode>(byte); };
        start();
        EXPECT_TRUE(Game::isNormalMode()) << byte;
    }
}

TEST_F(Lifecycle, AMenuSceneLeavesTheCameraAloneAndNeverCountsAsCovered) {
    load({.scene = "NoPuzzle"});
    const Vec3 position = camera().position();
    // In a menu scene this call must have no effect; the checks below find no menu open.
    game().ShowOptionsScreen();
    wait(9);
    EXPECT_TRUE(Game::isMenuScene());
    EXPECT_EQ(camera().position(), position);
    EXPECT_FALSE(Game::isAnyMenuOpen() || Scenes::find("HelpButton"));
    EXPECT_EQ(Game::currentSetupState2, SetupState::LookingForLocation);
    EXPECT_EQ(log().warningsAndErrors(), 0);
}

TEST_F(Lifecycle, ASnippetThatFadesOutQueuesTheNextAfterAPause) {
    start();
    // Starts a snippet by hand and registers it as the current soundtrack, so the test has a known
    // sound whose end it can wait for.
    const SoundId first = Game::soundtrackSoundId = Audio::playSound(game().audioLibHX->soundtrackSnippets.at(0));
    finger().waitUntil(
        "the next snippet", [&] { return Game::soundtrackSoundId != first; }, 120);
    const Sound* next = Audio::getSoundWithId(Game::soundtrackSoundId);
    // The first snippet is still audible when the next one is queued, so the change is made during
    // the fade and not after it.
    ASSERT_TRUE(next && Audio::isSoundPlaying(first));
    // The pause may be anything from 5 to 15 s.
    EXPECT_NEAR(next->startDelay, 10, 5);
}

TEST_F(Lifecycle, TheRatingIsAskedForOnceAfterTheIntroOfTheTenthBox) {
    const auto requests = [&] { return std::ranges::count(log().entries, "request review", &LogCapture::Entry::text); };
    // Positions count from 0, so 9 is the tenth box.
    prepare = [] { Game::currentSelectedLevel = 9; };
    load({.scene = "Bench"});
    // Seven seconds is still too early for the request, and the extra second below lets it
    // through. The second load then runs past the same moment, and the total of one shows that it
    // was not asked again.
    wait(7);
    EXPECT_EQ(requests(), 0);
    wait(1);
    Scenes::load("Bench");
    wait(8);
    EXPECT_EQ(requests(), 1);
}

TEST_F(Lifecycle, InArTheLevelGetsNoTouchesUntilItIsPlaced) {
    prepare = [] { PlayerSave::current->gameMode = GameMode::AR; };
    load({.scene = "Bench"});
    wait(5);
    finger().tapAt(emptySpot);
    // The list holds nothing but Update events, so the tap did not reach the level.
    EXPECT_EQ(count(InteractionEvent::Update), std::ssize(events));
    EXPECT_FALSE(game().cage->activeSelf());

    // Sets the state that placing the level leads to. From here the same tap arrives as Up, and
    // the level has had its one ResetCage.
    Game::currentSetupState2 = SetupState::SetupDone;
    finger().tapAt(emptySpot);
    EXPECT_EQ(count(InteractionEvent::ResetCage), 1);
    EXPECT_EQ(count(InteractionEvent::Up), 1);

    // A plain component is enough as the session, since pausing merely switches its enabled flag.
    TarnAR::session = Scenes::create("Session")->add<Component>();
    Engine::setPaused(true);
    EXPECT_FALSE(TarnAR::session->enabled());
    Engine::setPaused(false);
    EXPECT_TRUE(TarnAR::session->enabled());
}

TEST_F(Lifecycle, AQualityLevelOutOfRangeIsClampedAndCyclesOn) {
    // Saved values are clamped into 0 to 2: -7 becomes 0 and 900 becomes 2.
    for (const auto& [saved, applied] : {std::pair(-7, 0), {1, 1}, {900, 2}}) {
        prepare = [saved] { PlayerSave::current->qualityLevel = static_cast<int16_t>(saved); };
        start();
        EXPECT_EQ(RenderSettings::quality.shadows, Quality::preset(applied).shadows);
        EXPECT_EQ(PostProcessVolume::all(), std::vector{game().postProcessVolumes[applied].get()});
        tapControl("OptionsButton");
        tapControl("OptionsScreen/Panel/Content/Settings");
        tapControl("QualityButton");
        // The button counts on from the applied level, not the saved number: 900 runs as 2, and
        // the next level is (2 + 1) % 3 = 0.
        EXPECT_EQ(PlayerSave::current->qualityLevel, (applied + 1) % 3);
    }
}

TEST_F(Lifecycle, WeakChipsAreKnownAndHugeScreensDrawnAtHalfSize) {
    // The capabilities are shared by the whole process. They are copied here and put back right
    // after the load, so later tests see the real device again.
    const GraphicsCapabilities real = Platform::graphics;
    Platform::graphics.deviceName = "ARM Mali-T760 MP4";
    load({.scene = "Bench", .size = {2160, 4096}});
    Platform::graphics = real;
    EXPECT_FALSE(game().qualityButton->activeSelf());
    EXPECT_EQ(game().sceneCamera->pixelSize(), Vec2(1080, 2048));
}

}  // namespace
}  // namespace hx
