/*
 * Runs a real level and checks the screens laid over it: the fade with its titles and notes, the
 * hint screen and the end screen. Each test starts its own BoxGame, moves time forward through its
 * player and then reads the screen's state, its labels or the game's log. Scene changes are mostly
 * recognised by what the log says, so the tests can time a load from the moment it is asked for.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/WalkthroughSystem.h"
#include "game/FadeScreen.h"
#include "playtest/Sight.h"
#include "support/BoxGame.h"

namespace hx {
namespace {

// Times are measured in whole steps and so never hit exactly; at 60 steps a second this allows
// about four.
constexpr float aFewSteps = 0.07f;

// Looked up anew on each call, since every BoxGame brings its own controller. A game has to be
// running.
FadeScreen& fade() {
    return *Game::instance->fadeScreenRefrence;
}

ui::Text& textOf(std::string_view name) {
    return *fade().object().require<ui::Text>(name);
}

/// The seconds until the fade asks for a scene.
float secondsUntilLoad(BoxGame& box) {
    // Time counts from this call. An entry from an earlier load would satisfy the condition too,
    // so this suits the first load of a game.
    return box.secondsUntil([&] { return box.game.log.contains("Loading next scene"); });
}

bool wentToMenu(BoxGame& box) {
    box.player.waitFrame();
    // The menu may be active already or only asked for in the log; either will do.
    return Scenes::activeName() == Game::MenuSceneName || box.game.log.contains(Game::MenuSceneName);
}

TEST(FadeScreen, ShowsTheLevelsNumberAndThenStepsAside) {
    BoxGame box;
    box.player.wait(2);
    EXPECT_EQ(textOf("levelStartTxt").text, "1");
    EXPECT_EQ(textOf("levelStartTxt").color.a, 1);
    // Two seconds have passed already, so the whole opening takes about 4.5.
    EXPECT_NEAR(box.secondsUntil([] { return fade().state == FadeState::Idle; }), 2.5, aFewSteps);
    box.player.waitFrame();
    // Once idle, the fade must let touches through to the level, here at the centre of the screen.
    EXPECT_EQ(ui::raycast({360, 640}), nullptr);
}

TEST(FadeScreen, NamesEveryKindOfLevel) {
    struct Case {
        int position;
        const char* where;
        std::string title;
    };
    BoxGame box;
    // Positions count from 0 and titles from 1, so 37 is shown as 38. Other kinds of level count
    // on their own, as 119 shows 5, and the tutorial at 61 has its name in a different label.
    for (const Case& each : {Case{37, "levelStartTxt", "38"},
                             {119, "levelStartTxt", "5"},
                             {500, "levelStartTxt", ""},
                             {1005, "levelStartTxt", "F2"},
                             {61, "levelCompleteTxt", Localization::lookupInDictionary("tutorialLevel")}}) {
        Game::currentSelectedLevel = each.position;
        fade().onStart();
        EXPECT_EQ(textOf(each.where).text, each.title) << each.position;
    }
}

TEST(FadeScreen, ARestartSaysGameOverAndShowsNoJigsaw) {
    BoxGame box;
    box.player.waitUntilFree();
    HexcrateUtils::OnGameOverRestart();
    box.player.wait(5);
    EXPECT_EQ(textOf("levelCompleteTxt").text, "Game Over");
    EXPECT_FALSE(sight::findShown("levelCompleteJigsawCount"));
    EXPECT_NEAR(secondsUntilLoad(box), 2.5, aFewSteps);
    EXPECT_TRUE(box.game.log.contains("Loading next scene: Level51"));
}

TEST(FadeScreen, APositionWithoutASceneLeadsToTheMenu) {
    for (int position : {-1, 62, 502}) {
        BoxGame box;
        box.player.wait(5);
        Game::currentSelectedLevel = position;
        // A pack is recorded as finished on purpose: unless the record is reset to -1, the menu
        // would open that pack's dialog.
        Game::gameToMenu = {.packFinishDialog = 0};
        fade().fadeToBlack(FadeTo::NextLevel);
        secondsUntilLoad(box);
        EXPECT_TRUE(wentToMenu(box)) << position;
        EXPECT_EQ(Game::gameToMenu.packFinishDialog, -1);
    }
}

TEST(FadeScreen, ANoteStaysUntilItIsTapped) {
    BoxGame box;
    box.player.waitUntilFree();
    fade().fadeToBlack(FadeTo::Menu, {.allLevelsJustFinished = true});
    // The note is not up yet, so this early dismissal must have no effect; the 20 seconds that
    // follow prove that the note still waits.
    fade().dismissNote();
    box.player.wait(20);
    ASSERT_EQ(fade().state, FadeState::ShowingNote);
    // The line break after the first part shows that more of the story follows.
    EXPECT_THAT(textOf("noteText").text, testing::StartsWith(Localization::lookupInDictionary("Story9_1") + "\n"));
    EXPECT_THAT(ui::findProblems(fade().object()), testing::IsEmpty());

    box.player.tapAt({360, 640});
    EXPECT_LT(secondsUntilLoad(box), 1);
    EXPECT_TRUE(wentToMenu(box));
}

TEST(HintScreen, StaysUsableWithoutARecording) {
    BoxGame box;
    box.player.waitUntilFree();
    // Takes the recordings away, so Play has nothing to show and must say so while the way back
    // still works.
    WalkthroughSystem::hintsAssets.reset();
    box.player.press("HelpButton");
    box.player.press("hintScreen/Play");
    EXPECT_FALSE(WalkthroughSystem::isPlaying());
    EXPECT_TRUE(sight::findShown("Unavailable"));
    EXPECT_THAT(ui::findProblems(*Game::instance->hintAdScreenRefrence), testing::IsEmpty());

    box.player.press("HintScreen/backButton");
    EXPECT_FALSE(Game::isAnyMenuOpen());
}

TEST(GameEndScreen, ResumesPlayAndGoesAwayAtOnce) {
    BoxGame box;
    box.player.waitUntilFree();
    for (int shown = 0; shown < 2; ++shown) {
        Game::hideHud = true;
        Game::instance->gameEndScreenRefrence->setActive(true);
        // No step is run in between: the screen has to switch itself off and bring the controls
        // back within setActive. The second round shows that it can be used again.
        EXPECT_FALSE(Game::hideHud || Game::instance->gameEndScreenRefrence->activeSelf());
    }
}

}  // namespace
}  // namespace hx
