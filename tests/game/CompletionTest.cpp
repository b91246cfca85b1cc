/*
 * Finishes levels under prepared progress and checks where the game leads next, what it saves and
 * which achievements it tries to record. Each case calls start, which sets up the level, then
 * changes the save and Game's static fields, and last calls finishLevel. The outcome is read from
 * the fade screen, from Game and from the log.
 */
#include "framework/PlayerSave.h"
#include "framework/Rig.h"
#include "game/FadeScreen.h"
#include "game/Services.h"

namespace hx {
namespace {

using Completion = Rig;

/// Positions from the first up to, but without, the second.
using Range = std::pair<int, int>;
// Kept apart from the positions in use; -1 occurs below as a position of its own.
constexpr int MENU = -2;

// One row of the table: the progress before the level is finished, then what finishing it must
// bring about.
struct Case {
    int position;
    Range finished;
    bool secretFinished;
    /// A position, or MENU with this screen.
    int next;
    GameToMenu menu;
    bool note;
    std::vector<std::string_view> achievements;
};

TEST_F(Completion, LeadsOnByPositionAndProgress) {
    using S = Services;
    const auto all = S::achievementFinishAllLevels, epilogue = S::achievementFinishEpilogueLevel;
    const auto twoPacks = S::achievementPassFirstTwoPacks, endings = S::achievementFinishAllEndings;
    // The rows differ in small steps. With 11 to 19 finished, completing 10 closes pack 1 and
    // shows its finish dialog. Replaying 12 leads on to 13 if 13 is still open, but to the pack if
    // 13 is finished as well.
    const Case cases[] = {
        {12, {}, false, 13, {}, false, {}},
        {12, {13, 14}, false, MENU, {.packShowDialog = 999}, false, {}},
        {19, {}, false, MENU, {.packShowDialog = 999}, false, {}},
        {10, {11, 20}, false, MENU, {.packFinishDialog = 1, .packShowDialog = 1}, false, {}},
        {19, {0, 19}, false, MENU, {.packFinishDialog = 1, .packShowDialog = 1}, false, {twoPacks}},
        {12, {12, 13}, false, 13, {}, false, {}},
        {12, {12, 14}, false, MENU, {.packShowDialog = 1}, false, {}},
        {59, {0, 59}, false, 60, {}, true, {all, epilogue, twoPacks}},
        {59, {0, 59}, true, MENU, {.packFinishDialog = 5, .gameFinishDialog = true}, true, {all, twoPacks, endings}},
        {60, {}, false, MENU, {.epilogueFinishDialog = true}, true, {epilogue}},
        {60, {0, 60}, false, MENU, {.gameFinishDialog = true}, true, {all, epilogue, twoPacks, endings}},
        {60, {}, true, MENU, {}, true, {epilogue}},
        {115, {}, false, MENU, {.goToSelect = true}, false, {}},
        {501, {}, false, MENU, {}, false, {}},
        {1003, {}, false, MENU, {.packShowDialog = 999}, false, {}},
    };
    for (const Case& each : cases) {
        // Names the failing row by its index, taken from its address within the array.
        SCOPED_TRACE(testing::Message() << "row " << &each - cases);
        start(each.position);
        PlayerSave& save = *PlayerSave::current;
        // The second number is left out, as in the range itself: {0, 59} fills 0 to 58, and an
        // empty {} fills nothing.
        std::fill(&save.levelsFinished[each.finished.first], &save.levelsFinished[each.finished.second], 1);
        save.secretFinished = each.secretFinished;
        // A mark to recognise later: it must survive untouched when the game goes on to a level,
        // and be replaced as a whole when it goes to the menu.
        Game::gameToMenu = {.showMP = true};
        finishLevel();

        const FadeScreen& fade = *Game::instance->fadeScreenRefrence;
        EXPECT_TRUE(levelCompleted);
        EXPECT_EQ(fade.fadeTo == FadeTo::Menu ? MENU : Game::currentSelectedLevel, each.next);
        EXPECT_EQ(Game::gameToMenu, each.next == MENU ? each.menu : GameToMenu{.showMP = true});
        EXPECT_EQ(fade.shouldShowNote, each.note);
        // Positions above 1000 sit further down in the save's array: 1003 is slot 802. Position 60
        // has no slot checked here, as its completion is kept in secretFinished.
        const int slot = each.position > 1000 ? each.position - 201 : each.position;
        EXPECT_TRUE(each.position == 60 ? save.secretFinished : save.levelsFinished[slot]);
        // Goes through the achievements of the table rather than the row's list, so one that is
        // recorded without being expected fails too.
        for (const std::string_view achievement : {all, epilogue, twoPacks, endings}) {
            EXPECT_EQ(game->log.contains(fmt::format("Trying to save: {}", achievement)),
                      std::ranges::count(each.achievements, achievement) == 1)
                << achievement;
        }
    }
}

TEST_F(Completion, TheTutorialLeadsToTheLevelThatWasAskedFor) {
    start(61);
    Game::levelAfterTutorial = 4;
    finishLevel();
    EXPECT_EQ(Game::currentSelectedLevel, 4);
    EXPECT_TRUE(PlayerSave::current->tutorialFinished);

    start(61);
    // With no level asked for, the tutorial returns to the menu. In AR mode it sets its own flag,
    // and the normal flag, set in the part above, must be clear again after start.
    Game::levelAfterTutorial = -1;
    PlayerSave::current->gameMode = GameMode::AR;
    finishLevel();
    EXPECT_TRUE(Game::gameToMenu.showMP);
    EXPECT_TRUE(PlayerSave::current->tutorialFinishedAR && !PlayerSave::current->tutorialFinished);

    start(1007);
    Game::levelAfterTutorial = 1002;
    finishLevel();
    EXPECT_EQ(Game::currentSelectedLevel, 1002);
    EXPECT_TRUE(PlayerSave::current->tutorialFinishedFD);
}

TEST_F(Completion, ASceneOutsideTheSaveRecordsNothingAndReturnsToTheMenu) {
    for (const int position : {-1, 900}) {
        start(position);
        // A copy, since a reference would compare the save with itself.
        const PlayerSave before = *PlayerSave::current;
        finishLevel();
        EXPECT_TRUE(*PlayerSave::current == before);
        EXPECT_EQ(Game::instance->fadeScreenRefrence->fadeTo, FadeTo::Menu);
        EXPECT_EQ(Game::currentSelectedLevel, position);
    }
}

}  // namespace
}  // namespace hx
