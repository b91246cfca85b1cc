/*
 * Presses the in-game screens' buttons, queues banners, shows secret notes and plays hints, then
 * checks what is visible and what reaches the save. The level position decides which save slots
 * are used, so startAt() sets it before the level starts. Banners, notes and the hint pointer take
 * time or frames to change, which is why the tests wait between action and check. Several tests
 * call the game's methods directly where no button leads there.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Bench.h"
#include "game/FadeScreen.h"

namespace hx {
namespace {

struct LevelScreens : Bench {
    void startAt(int position) {
        // The position is captured by value, because the hook runs later, inside start(), and
        // stays set for further starts.
        prepare = [position] { Game::currentSelectedLevel = position; };
        start();
    }
    static const std::string& textOf(const ui::Rect* banner) {
        return banner->object().require<ui::Text>("Text")->text;
    }
};

TEST_F(LevelScreens, EveryActionPictureAndTextOfThemIsSound) {
    start();
    EXPECT_THAT(ui::findProblems(game().object()), testing::IsEmpty());
    // A percent sign left in a shown text means a placeholder that was not filled in.
    game().object().forEach<ui::Text>(
        [](ui::Text& text) { EXPECT_THAT(text.text, testing::Not(testing::HasSubstr("%"))) << text.object().path(); });
}

TEST_F(LevelScreens, ButtonsLeadThroughTheScreensAndBackToPlay) {
    startAt(12);
    tapControl("OptionsButton");
    EXPECT_FALSE(game().normalModeScreenRefrence->activeSelf());
    // Positions count from 0 and the title from 1, so position 12 reads "13".
    EXPECT_EQ(game().helpTtitle->text, "13");
    // A drag over an open menu must not turn the camera behind it.
    pull(emptySpot, emptySpot + Vec2(200, 0));
    finger().fingerUp();
    EXPECT_EQ(Game::normalCameraAngleTarget, 0);

    tapControl("OptionsScreen/Panel/Content/Settings");
    tapControl("SettingsScreen/Panel/Content/Music");
    EXPECT_FALSE(PlayerSave::current->musicEnabled);
    tapControl("SettingsScreen/Panel/Close");
    tapControl("Resume");
    EXPECT_FALSE(Game::isAnyMenuOpen());

    tapControl("HelpButton");
    EXPECT_TRUE(game().hintAdScreenRefrence->activeSelf());
    tapControl("HintScreen/optionsButton");
    // Set by hand to something other than the default, so that the check below shows the button
    // resetting the whole request.
    Game::gameToMenu.goToSelect = true;
    tapControl("MainMenu");
    EXPECT_EQ(game().fadeScreenRefrence->state, FadeState::ToBlack);
    EXPECT_EQ(Game::gameToMenu, GameToMenu{});
}

TEST_F(LevelScreens, BannersTakeTurnsAndCountTheLevelsGems) {
    startAt(3);
    ui::Rect* const gems = game().notificationGems;
    ui::Rect* const note = game().notificationNote;
    Game::registerGemPickup(3, 0);
    Game::registerGemPickup(3, 2);
    Game::notifications.emplace_back(gems, 2, true);
    Game::notifications.emplace_back(note, 1, true);
    // At 20 a banner is in view and at -100 it is parked. After 2.7 s the first is still up, and
    // the second has to wait its turn.
    wait(2.7f);
    EXPECT_EQ(textOf(gems), "2/3 gems found");
    // Each level has three gem slots in a row, so gem 2 of level 3 is at 3 * 3 + 2 = 11.
    EXPECT_EQ(PlayerSave::current->gemsCollected[11], 1);
    EXPECT_EQ(gems->anchoredPosition.y, 20);
    EXPECT_EQ(note->anchoredPosition.y, -100);
    wait(2.5f);
    EXPECT_EQ(gems->anchoredPosition.y, -100);
    EXPECT_EQ(note->anchoredPosition.y, 20);
    wait(2);
    EXPECT_TRUE(Game::notifications.empty());
}

TEST_F(LevelScreens, APositionWithoutASlotWritesNothingIntoTheSave) {
    // One position below zero, one between the known ones and one face level: none has a slot, and
    // an index worked out from them would fall outside the arrays.
    for (const int position : {-1, 900, 1005}) {
        startAt(position);
        PlayerSave expected = *PlayerSave::current;
        Game::registerGemPickup(position, 2);
        Game::registerNotePickup(position);
        game().ShowSecretNote();
        // Compared before the next step, because play time in the save grows as frames pass.
        EXPECT_TRUE(*PlayerSave::current == expected) << position;
        step();
        EXPECT_FALSE(Game::isAnyMenuOpen());
        // The gem still counts for the running level, even though nothing was saved.
        EXPECT_EQ(textOf(game().notificationGems), "1/3 gems found");
        EXPECT_EQ(game().gemsText.at(0)->text, "0/2");
    }
}

TEST_F(LevelScreens, EachCageShowsAndKeepsItsOwnSecretNote) {
    startAt(-1);
    for (int cage = 0; cage < 30; ++cage) {
        game().levelIndex = cage;
        game().ShowSecretNote();
        wait(0.6f);
        EXPECT_EQ(PlayerSave::current->secretNotesCollected[cage], 1);
        // Every fifth note is a picture: cages 3, 8, 13 and so on up to 28.
        EXPECT_EQ(game().secretNoteImage->object().activeInHierarchy(), cage % 5 == 3);
        EXPECT_NE(game().secretNoteText->text, "%%");
        EXPECT_THAT(ui::findProblems(*game().secretNoteScreen), testing::IsEmpty());
        tapControl("SecretNoteScreen/Note/Paper/Close");
        // Closing takes a moment, and until it is done the screen still counts as an open menu.
        EXPECT_TRUE(Game::isAnyMenuOpen());
        wait(0.6f);
        EXPECT_FALSE(Game::isAnyMenuOpen());
    }
}

TEST_F(LevelScreens, AHintBorrowsTheItemIconsAndGivesThemBack) {
    start();
    takeItem(nullptr, Parts::itemWand);
    wait(2);
    ui::Rect& icon = *Game::items2d[0];
    const Vec2 resting = icon.screenPosition();
    const float fov = game().sceneCamera->fieldOfView;
    // The index is the slot and the value is the item, so item 0 is shown in slot 2. Number 77
    // belongs to no item and must be passed over.
    const std::array carried{-1, -1, 0, 77, -1, -1};

    game().walkthroughStartEvent();
    game().syncWalkthroughItems(carried, -1, {}, fov, FingerState::None);
    EXPECT_LT(distance(icon.screenPosition(), game().inventorySlots[2]->screenCenter()), 0.1f);
    game().syncWalkthroughItems(carried, 0, {0.25f, 0.6f}, 2 * fov, FingerState::Moving);
    EXPECT_LT(distance(icon.screenPosition(), Vec2(180, 896)), 0.1f);
    game().walkthroughEndEvent();
    // Ending the hint has to undo the borrowing fully: the icon returns to its own slot as parent
    // and to its old place.
    EXPECT_EQ(icon.object().parent(), &game().inventorySlots[0]->object());
    EXPECT_LT(distance(icon.screenPosition(), resting), 0.1f);
}

TEST_F(LevelScreens, AHintsFingerFadesWithThePressAndShowsOnlyWhileItIsDriven) {
    start();
    const auto shownAfter = [](FingerState state) {
        // Seven calls in a row give the fade enough time to finish in either direction.
        for (int frame = 0; frame < 7; ++frame)
            game().syncWalkthroughPointer({0.5f, 0.25f}, game().sceneCamera->fieldOfView, state);
        return game().pointer->isRunning();
    };
    EXPECT_TRUE(shownAfter(FingerState::Moving));
    EXPECT_LT(distance(game().pointer->rect().screenPosition(), Vec2(360, 320)), 0.1f);
    EXPECT_FALSE(shownAfter(FingerState::Up));
    EXPECT_TRUE(shownAfter(FingerState::Down));
    // One frame without a sync call is enough to hide the pointer, so a hint has to drive it in
    // every frame.
    step();
    EXPECT_FALSE(game().pointer->isRunning());
}

TEST_F(LevelScreens, TheDebugPanelExistsOnlyForDevelopers) {
    start();
    EXPECT_FALSE(Scenes::find("DebugToggle"));
    prepare = [] { Engine::debug = true; };
    start();
    // The flag is static and is cleared at once for later tests. The panel was built during
    // start() and stays.
    Engine::debug = false;
    tapControl("DebugToggle");
    tapControl("DebugPanel/Buttons/Button6");
    EXPECT_TRUE(Game::stopTimeFlag && game().timeStoppedText->isRunning());
    const int loads = Scenes::loadCount();
    tapControl("DebugPanel/Buttons/Button0");
    step();
    EXPECT_EQ(Scenes::loadCount(), loads + 1);
    // The time stop is kept across the reload that the other button causes.
    EXPECT_TRUE(Game::stopTimeFlag);
}

}  // namespace
}  // namespace hx
