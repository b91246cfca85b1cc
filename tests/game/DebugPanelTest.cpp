/*
 * Opens the first box with the debug panel switched on and presses its buttons by label, as a
 * tester would. Each test reads the effect from the game's static state, the save, the render
 * settings or the texts on the screen. Many effects take time, so the tests wait for a condition
 * with a limit in seconds, or until the player is free, before the next press.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Services.h"
#include "support/BoxGame.h"

namespace hx {
namespace {

using Rules = HexcrateUtils;

/// The first box as `--debug` shows it.
struct DebugPanel : testing::Test, BoxGame {
    // The flag is set in the callback that prepares the save, so it is already on when the box is
    // ready for the player.
    DebugPanel() : BoxGame([](PlayerSave&) { Engine::debug = true; }) { player.waitUntilFree(); }
    // The flag is static and would otherwise stay on for the tests that follow in the same
    // process.
    ~DebugPanel() override { Engine::debug = false; }

    /// Opens the panel if need be, and taps the button with that label.
    void choose(std::string_view label) {
        SceneObject& panel = *Game::instance->debugPanel;
        if (!panel.activeSelf()) player.press("DebugToggle");
        const SceneObject* button = nullptr;
        panel.forEach<ui::Text>([&](ui::Text& text) {
            // Matching the object's name as well keeps other texts with the same words from being
            // taken. The label's parent is the button to tap.
            if (text.text == label && text.object().name == "Label") button = text.object().parent();
        });
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(button) << label;
        player.tapAt(ui::screenArea(button).center());
        player.waitFrame();
    }
};

TEST_F(DebugPanel, StartsEachEventTheJumpAndTheEnding) {
    Game::packIndex = 5;
    const std::array labels{"Flicker", "Whisper", "Visit", "Levitate", "Dirt", "Sway"};
    // The labels stand in the order of the event indices. Starting event 2 leaves 3 as the next,
    // and the last one, 5, wraps round to 0.
    for (int event = 0; event < std::ssize(labels); ++event) {
        choose(labels[event]);
        secondsUntil([] { return Rules::sanityEventPlaying; }, 3);
        EXPECT_EQ(Rules::nextSanityEventIndex, (event + 1) % 6) << labels[event];
        player.wait(0.5f);
        player.waitUntilFree();
        // An event must be over before the next button is pressed; otherwise the wait for the next
        // start would be met by the old one.
        secondsUntil([] { return !Rules::sanityEventPlaying; }, 15);
    }
    choose("Clown");
    EXPECT_NE(Rules::clownPlayTime, 0);
    player.waitUntilFree();
    choose("Ending");
    secondsUntil([] { return LevelBase::levelCompleted; }, 9);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

TEST_F(DebugPanel, ShowsFiguresAndChangesTheSaveAndTheRenderer) {
    choose("Scene name");
    EXPECT_EQ(Game::instance->sceneNameText->text, "Level51");
    choose("Show time");
    // Only the beginning is compared, because the remaining time keeps running.
    EXPECT_TRUE(Game::instance->timeLeftText->text.starts_with("Clown jump in: 3"));
    for (const char* label : {"Sanity +", "Sanity -"}) {
        // Set anew for each label, since both buttons bring the count to 0 and the second would
        // otherwise have nothing to change.
        PlayerSave::current->sanityCount = 3;
        choose(label);
        EXPECT_EQ(PlayerSave::current->sanityCount, 0);
    }
    choose("All pieces");
    EXPECT_EQ(Game::instance->jigsawCounterText->text, "20/20");
    choose("All jigsaws");
    EXPECT_EQ(PlayerSave::current->jigsawPuzzleDone[5], 1);

    // The first press opens the renderer's choices; the others pick one value each for the three
    // settings checked below.
    for (const char* label : {"Renderer", "4", "1/4", "Off"}) choose(label);
    EXPECT_EQ(RenderSettings::quality.antiAliasing, 4);
    EXPECT_EQ(RenderSettings::quality.textureLimit, 2);
    EXPECT_EQ(RenderSettings::quality.shadows, ShadowQuality::Off);
}

TEST_F(DebugPanel, LeadsThroughTheSecretNotesAndToOtherScenes) {
    choose("Secret notes");
    player.press("SecretNotesPicker/Pack2");
    EXPECT_TRUE(Game::instance->secretNotesScrollPage->activeSelf());
    // Three menus lie on top of each other. One must still be open before each press of Back, and
    // none after the third.
    for (int screens = 3; screens > 0; --screens) {
        player.wait(0.5f);
        EXPECT_TRUE(Game::isAnyMenuOpen());
        player.pressBackKey();
    }
    EXPECT_FALSE(Game::isAnyMenuOpen());

    choose("Next scene");
    EXPECT_EQ(Scenes::activeName(), "Level52");
    player.waitUntilFree();
    choose("First scene");
    EXPECT_EQ(Scenes::activeName(), "Loading");
}

TEST_F(DebugPanel, ABoxsButtonsAreHarmlessInACage) {
    // A cage lacks the parts of a box that these buttons act on, so pressing them must neither log
    // a problem nor complete the level.
    Scenes::load("Level1");
    player.wait(10);
    for (const char* label : {"Clown", "Ending", "Sanity +", "Visit", "Dirt", "All pieces"}) choose(label);
    player.wait(10);
    EXPECT_EQ(PlayerSave::getCollectedGemCount(), 120);
    EXPECT_FALSE(LevelBase::levelCompleted);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

TEST_F(DebugPanel, AKeyWindsTheCrankWithoutEndingTheLevel) {
    // Both events are posted before any frame runs, so this is a short press and not a held key.
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp})
        game.post({.type = type, .key = Key::J});
    const Part crank("HandleCtrl");
    secondsUntil([&] { return crank->current > 0.9f; }, 8);
    // The crank has to run back within a second of being wound, and the ending must not have begun
    // by then.
    secondsUntil([&] { return crank->current < 0.1f; }, 1);
    EXPECT_FALSE(Rules::endingStarted);
}

TEST_F(DebugPanel, TheServiceLogCanBeShownOnTheScreen) {
    Services::showLogOnScreen = true;
    Services::log("a line");
    player.waitFrame();
    std::string shown;
    // Joins the texts that are running, so the line is found in whichever text it appears, and a
    // hidden one does not count.
    Scenes::world().forEach<ui::Text>([&](ui::Text& text) { shown += text.isRunning() ? text.text : ""; });
    EXPECT_NE(shown.find("a line\n"), std::string::npos);
}

}  // namespace
}  // namespace hx
