/*
 * Plays the tutorial level Level56 both in normal mode and in AR mode, and checks that its phases,
 * texts and hints follow a player who strays from the lesson. Most tests let the stored solution
 * play up to a chosen phase, then take over with their own input. The phase counter and the save
 * flags are read through statics, so each test first starts a new game through the fixture.
 */
#include <gtest/gtest.h>

#include "boxgame/HexcrateUtils.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/box/tutorial/Level56.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

struct Tutorial : testing::Test {
    void start(GameMode mode = GameMode::Normal) {
        // The player is built on the new game, so it has to be replaced after it. The mode is
        // written to the save in the setup callback.
        game.emplace(GameSetup{"Level56"}, "", [&] { PlayerSave::current->gameMode = mode; });
        player.emplace(*game);
    }

    /// Follows the solution until it is about to act in that phase.
    void playUpTo(int phase) {
        // Thrown from the observer to break out of the solution just before it acts. If the phase
        // never comes, nothing is thrown and the expectation below fails.
        struct Arrived {};
        start();
        player->observer.onSight = [&](std::string_view) {
            if (Level56::tutorialPhase() == phase) throw Arrived{};
        };
        EXPECT_THROW(Solutions::play("Level56", *player), Arrived);
        // The observer refers to this call's phase and would throw again on later actions, so it
        // has to be cleared before the test goes on.
        player->observer = {};
    }

    /// Lets the text change, and tells whether it is that key's.
    bool says(std::string_view key) {
        // The wait covers the change of text, as the colour must have reached full opacity.
        player->wait(1.1f);
        const ui::Text& text = *Game::instance->tutorialText;
        return text.object().activeSelf() && text.color.a == 1 && text.text == Localization::lookupInDictionary(key);
    }

    static bool showsFinger() { return Game::instance->tutorialDrag->object().activeSelf(); }

    /// Holds the device that far behind a side's camera.
    void standAt(Part camera, float behind = 0) {
        SceneObject& device = Game::instance->sceneCamera->object();
        device.setPosition(camera.position() - camera->gameObject->forward() * behind);
        device.setRotation(camera->gameObject->rotation());
        player->wait(0.2f);
    }

    // Declared before the player, so that the player, which was built on it, is destroyed first.
    std::optional<Playthrough> game;
    std::optional<Player> player;
};

TEST_F(Tutorial, CanBeFinishedAfterTheBackKeyInAnyPhase) {
    // At once, while the camera may still be flying, and after a second.
    for (const int delay : {0, 60}) {
        for (int phase = 0; phase <= 20; ++phase) {
            if (phase == 10 && delay > 0) continue;  // It is over by then.
            SCOPED_TRACE(fmt::format("phase {}, step {}", phase, delay));
            start();
            int steps = 0;
            game->beforeStep = [&] {
                // Steps are counted only during the chosen phase, because the first test returns
                // before the increment. With a delay of 60 the key goes out on the 61st step of
                // that phase.
                if (Level56::tutorialPhase() != phase || steps++ != delay) return;
                for (auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp})
                    game->post({.type = type, .key = Key::Escape});
            };
            EXPECT_NO_THROW(Solutions::play("Level56", *player));
            // Holds only if the count went past the delay, which proves that the back key was
            // really sent.
            EXPECT_GT(steps, delay);
            EXPECT_TRUE(PlayerSave::current->tutorialFinished);
            EXPECT_EQ(game->log.warningsAndErrors(), 0);
        }
    }
}

TEST_F(Tutorial, ADroppedTileIsOfferedAgain) {
    for (const auto& [phase, tile] : {std::pair{9, "t02_Tile0"}, {12, "t02_Tile1"}}) {
        playUpTo(phase);
        // The back key drops the pick, so the lesson falls back by one phase, from 9 to 8 or from
        // 12 to 11, and only the tile it asks for can be tapped.
        player->pressBackKey();
        player->wait(0.1f);
        EXPECT_EQ(Level56::tutorialPhase(), phase - 1);
        EXPECT_TRUE(Part(tile)->usable);
        EXPECT_FALSE(Part("t02_Tile2")->usable);
    }
}

TEST_F(Tutorial, APlayerWhoLeavesALessonIsCalledBackToIt) {
    playUpTo(16);
    player->pressBackKey();
    EXPECT_TRUE(says("tutorialMoveCloser"));
    EXPECT_TRUE(Part("GhostBoxSide2")->animating);
    EXPECT_FALSE(showsFinger());
    // Away from the side a swipe must not reach the token, so its progress light stays at 0.
    player->swipe("U");
    EXPECT_EQ(Part("FrameLight2")->current, 0);

    player->zoomTo("CSide");
    EXPECT_TRUE(says("TutorialSwipeObject"));
    EXPECT_TRUE(showsFinger());
    EXPECT_FALSE(Game::instance->unzoomButton->activeSelf());
}

TEST_F(Tutorial, TheLeverFinishesByItselfOnlyPastTheMiddle) {
    playUpTo(2);
    player->slide("t01_Lever0", 0.4f);
    player->wait(1);
    EXPECT_EQ(Level56::tutorialPhase(), 2);
    EXPECT_FALSE(Part("t01_Button0")->usable);

    player->slide("t01_Lever0", 0.6f);
    player->wait(1);
    EXPECT_EQ(Part("t01_Lever0")->current, 1);
    EXPECT_TRUE(Part("t01_Button0")->usable);
    EXPECT_EQ(Part("FrameLight0")->current, 0.5f);
}

TEST_F(Tutorial, TheTokenHeedsOnlyTheNextSwipeAndTheCameraStays) {
    playUpTo(16);
    // The token wants U, R, D, R. None of RDL begins that way, so it stays at 0. In UUDL only the
    // first U counts, in RRUL only the first R, and DR completes the rest.
    for (const auto& [swipes, progress] : {std::pair{"RDL", 0.0f}, {"UUDL", 0.25f}, {"RRUL", 0.5f}, {"DR", 1.0f}}) {
        player->swipe(swipes);
        EXPECT_EQ(Part("FrameLight2")->current, progress) << swipes;
    }
    EXPECT_TRUE(Game::cameraZoomed);
}

TEST_F(Tutorial, GuidanceMakesWayForAMenuAndAMissingTextIsNotShown) {
    playUpTo(4);
    const SceneObject& highlight = Game::instance->unzoomButtonHighlight->object();
    player->press("HelpButton");
    EXPECT_FALSE(says("tutorialBack"));
    EXPECT_FALSE(highlight.activeSelf());
    player->press("Resume");
    EXPECT_TRUE(says("tutorialBack"));
    EXPECT_TRUE(highlight.activeSelf());

    // Both dictionaries lose the key, or the backup could still supply the text.
    Localization::dictionary.erase("tutorialSwipe");
    Localization::backupDictionary.erase("tutorialSwipe");
    Localization::currentLanguage.clear();  // The next game reads its texts afresh.
    player->press("UnzoomButton");
    player->wait(1.1f);
    EXPECT_EQ(Game::instance->tutorialTextBackground->color.a, 0);
}

TEST_F(Tutorial, OnARealTableItFollowsThePlayerRoundTheBox) {
    const auto phase = Level56::tutorialPhaseAR;
    // Leaving and returning have different limits. At 0.38 behind the camera a running lesson goes
    // on, and at 0.45 it is lost. Back at 0.38 the phase is still one lower, and it resumes only
    // right at the camera.
    const auto strayAndReturn = [&](const char* camera, int lesson) {
        standAt(camera, 0.38f);
        EXPECT_EQ(phase(), lesson);
        standAt(camera, 0.45f);
        EXPECT_TRUE(says("tutorialMoveToBoxAR"));
        standAt(camera, 0.38f);
        EXPECT_EQ(phase(), lesson - 1);
        standAt(camera);
        EXPECT_EQ(phase(), lesson);
    };
    start(GameMode::AR);
    player->wait(5);
    EXPECT_EQ(phase(), 0);
    Game::currentSetupState2 = SetupState::SetupDone;  // No device here can place a box.
    player->wait(6);

    standAt("camASide");
    strayAndReturn("camASide", 2);
    player->slide("t01_Lever0", 1);
    player->wait(1);
    player->tap("t01_Button0");

    standAt("camDSide");
    player->wait(6.5f);
    strayAndReturn("camDSide", 7);
    // Each tile is picked, lost by walking to another side and offered again in the same phase,
    // before the real swap moves the lesson on.
    for (const auto& [tile, lesson] : {std::pair{"t02_Tile0", 7}, {"t02_Tile1", 10}}) {
        player->tap(tile);
        standAt("camASide");  // Which drops the pick.
        standAt("camDSide");
        EXPECT_EQ(phase(), lesson);
        player->swap(tile, "t02_Tile2");
    }

    standAt("camCSide");
    strayAndReturn("camCSide", 13);
    player->swipe("URDR");
    player->wait(5);

    standAt("camBSide");
    strayAndReturn("camBSide", 15);
    EXPECT_TRUE(showsFinger());
    player->turnTo("HandleCtrl", 1);
    EXPECT_FALSE(showsFinger());
    player->waitUntilFinished();
    EXPECT_TRUE(PlayerSave::current->tutorialFinishedAR);
    // The two modes keep separate flags, so finishing in AR leaves the normal tutorial open.
    EXPECT_FALSE(PlayerSave::current->tutorialFinished);
}

}  // namespace
}  // namespace hx
