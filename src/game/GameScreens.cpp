/*
 * Opens and closes the screens over a level by switching their objects on and off, and carries out
 * the settings and service buttons. No separate record of the open screen exists: isAnyMenuOpen
 * asks the objects themselves, so each method that opens a screen also closes those it replaces.
 * findScreens must run first, then startScreens, which also touches objects that belong to other
 * parts of Game. Settings are changed in the save record and the labels are then filled from it.
 */
#include "game/GameScreens.h"

#include "engine/ui/Actions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioLibHexcrate.h"
#include "framework/Haptics.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/MenuSecret.h"
#include "game/Services.h"
#include "network/TarnAR.h"

namespace hx {

namespace {

bool isOpen(const SceneObject* screen) {
    return screen->activeSelf();
}

/// The click of the two game-service buttons, which a quick second tap does not repeat.
void serviceClick() {
    Audio::playSound(AudioLibHexcrate::shared()->menuButtonClick, {.group = MixerGroup::HX_SFX_MENU_BUTTON_CLICK});
}

// The two special positions are tested first, then the face levels by their label. Any other
// position counts from 0 while the player counts from 1, so position 4 reads "5".
std::string titleOf(int position) {
    if (position == Game::SecretLevelIndex) return Localization::lookupInDictionary("secretLevel");
    if (position == Game::TutorialLevelIndex) return Localization::lookupInDictionary("tutorialLevel");
    const std::string faceLabel = Game::faceLabel(position);
    return faceLabel.empty() ? std::to_string(position + 1) : faceLabel;
}

}  // namespace

HX_UI_OPERATIONS(Game, ShowOptionsScreen, HideOptionsScreen, ShowSettingsScreen, ShowNotesScreen,
                 ShowNotesScreenThisPack, closeNote, ShowSecretNotesPicker, HindeSecretNotesPicker,
                 ShowSecretNotesScreen, HideSecretNotesScreen, ShowAchievementsScreen, ShowHintAdScreen, showGemsScreen,
                 hideGemsScreen, BackToMainMenu, toggleHapticFeedback, googlePlayServicesLogin,
                 googlePlayServicesLogout, openMoreGamesPromoLink, openMoreGamesPromoLink2, ButtonClickSSTextCancel);

void GameScreens::findScreens(SceneObject& canvas) {
    // Looked up from the canvas's parent, unlike the screens below, so it may lie outside this
    // canvas.
    fadeScreenRefrence = canvas.parent()->getInChildren<FadeScreen>();
    optionsScreenRefrence = canvas.require("OptionsScreen");
    settingsScreenRefrence = canvas.require("SettingsScreen");
    notesGridRefrence = canvas.require("NotesGrid");
    notesScreenRefrence = canvas.require<NotesBook>("NotesScreen");
    hintAdScreenRefrence = canvas.require("HintScreen");
    gameEndScreenRefrence = canvas.require("GameEndScreen");
    gemTutorialScreenReference = canvas.require("GemTutorialScreen");
    secretNotesPicker = canvas.require("SecretNotesPicker");
    secretNotesScrollPage = canvas.require("SecretNotesScrollPage");
    // The labels and buttons from here on are searched for inside screens found above, so those
    // lookups must come first.
    optionsTitle = optionsScreenRefrence->require<ui::Text>("Title");
    helpTtitle = optionsScreenRefrence->require<ui::Text>("HelpTitle");
    hapticFeedback = settingsScreenRefrence->require<ui::Text>("HapticFeedback/Label");
    gpLogin = settingsScreenRefrence->require("SignIn");
    gpLogout = settingsScreenRefrence->require("SignOut");
    achievement = optionsScreenRefrence->require("Achievements");
}

// Works through Game::instance, so the instance must be set and its tutorial, mode and quality
// objects found before this runs.
void GameScreens::startScreens() {
    const Game& game = *Game::instance;
    // A weak device gets no choice of quality.
    game.qualityButton->setActive(!Game::isLowQualityDevice());
    game.tutorialTextBackground->object().setActive(false);
    game.tutorialDrag->object().setActive(false);
    game.tutorialWayRound->object().setActive(false);
    game.tutorialWayUp->object().setActive(false);
    game.tutorialSteps->setActive(false);
    game.tutorialSwipeLane->object().setActive(false);
    // Switching off the parent of the first piece hides whatever hangs under it, so the pieces
    // need no loop.
    if (!game.tutorialTrail.empty()) game.tutorialTrail.front()->object().parent()->setActive(false);
    helpTtitle->text = titleOf(Game::currentSelectedLevel);
    // The label's parent is switched, not just the label, so the row vanishes where the device
    // cannot vibrate.
    hapticFeedback->object().parent()->setActive(Haptics::isSupported());
    labelHapticFeedback();

    // The menu has screens of its own, and a level outside the campaign has neither a number nor jigsaw pieces.
    for (const char* button : {"OptionsButton", "HelpButton"}) {
        game.normalModeScreenRefrence->require(button)->setActive(!Game::isMenuScene());
        game.arModeScreenRefrence->require(button)->setActive(!Game::isMenuScene());
    }
    optionsScreenRefrence->require("LevelCard")->setActive(Game::currentSelectedLevel != Game::UnlistedLevelIndex);
    // A promo button is offered only while its store link exists.
    settingsScreenRefrence->require("MoreGames1")->setActive(Services::hasStoreLink1());
    settingsScreenRefrence->require("MoreGames2")->setActive(Services::hasStoreLink2());
}

// With a game service exactly one of sign-in and sign-out shows; without one, neither does. The
// achievements button follows the saved sign-in state alone.
void GameScreens::showServiceButtons() {
    const bool signedIn = PlayerSave::current->useGameServices == GameServicesState::GoolgePlayHasLoggedIn;
    gpLogin->setActive(Services::hasGameService() && !signedIn);
    gpLogout->setActive(Services::hasGameService() && signedIn);
    achievement->setActive(signedIn);
}

bool GameScreens::isAnyMenuOpen() {
    const Game* const game = Game::instance;
    // Answers before a game exists too, and leaves the menu before any screen is asked.
    if (!game || Game::isMenuScene()) return false;
    // The book counts by its showing note, not by being active; the grid of notes is asked
    // separately.
    const bool noteOpening = game->notesScreenRefrence && game->notesScreenRefrence->isNoteShowing;
    return isOpen(game->optionsScreenRefrence) || isOpen(game->settingsScreenRefrence) ||
           isOpen(game->notesGridRefrence) || noteOpening || isOpen(game->hintAdScreenRefrence) ||
           isOpen(game->gameEndScreenRefrence) || isOpen(game->gemTutorialScreenReference) ||
           isOpen(game->secretNotesPicker) || isOpen(game->secretNoteScreen) || isOpen(game->secretNotesScrollPage) ||
           isOpen(game->newSpellScreen);
}

void GameScreens::ShowOptionsScreen() {
    // The screens that can lead here are closed as this one opens, so that they do not lie over
    // each other.
    optionsScreenRefrence->setActive(true);
    settingsScreenRefrence->setActive(false);
    notesGridRefrence->setActive(false);
    hintAdScreenRefrence->setActive(false);
}

void GameScreens::HideOptionsScreen() {
    optionsScreenRefrence->setActive(false);
}

void GameScreens::ShowSettingsScreen() {
    settingsScreenRefrence->setActive(true);
    optionsScreenRefrence->setActive(false);
}

void GameScreens::ShowNotesScreen() {
    notesScreenRefrence->showNotesScreen();
    notesScreenRefrence->object().setActive(true);
    // Book and grid are separate objects and both are needed; the grid is the one that
    // isAnyMenuOpen sees while no note is showing.
    notesGridRefrence->setActive(true);
    optionsScreenRefrence->setActive(false);
    hintAdScreenRefrence->setActive(false);
}

void GameScreens::ShowNotesScreenThisPack() {
    // Opens the book as usual and only then turns the page, so pack 0 ends up at page 1.
    ShowNotesScreen();
    // Page 0 is the prologue.
    notesScreenRefrence->moveToPage(Game::packIndex + 1);
}

void GameScreens::closeNote() {
    notesScreenRefrence->HideNote();
}

void GameScreens::ShowSecretNotesPicker() {
    optionsScreenRefrence->setActive(false);
    secretNotesPicker->setActive(true);
}

// The way back from the picker, which ShowSecretNotesPicker opened in place of the options.
void GameScreens::HindeSecretNotesPicker() {
    optionsScreenRefrence->setActive(true);
    secretNotesPicker->setActive(false);
}

void GameScreens::ShowSecretNotesScreen(int pack) {
    // Set before the page is activated, so the book already knows its pack when it appears.
    secretNotesScrollPage->getInChildren<NotesBook>()->packToFill = pack;
    secretNotesPicker->setActive(false);
    secretNotesScrollPage->setActive(true);
}

void GameScreens::HideSecretNotesScreen() {
    // The same book serves whichever pack is picked next, so its notes are cleared on the way out.
    secretNotesScrollPage->getInChildren<NotesBook>()->removeAllNotes();
    secretNotesPicker->setActive(true);
    secretNotesScrollPage->setActive(false);
}

void GameScreens::ShowAchievementsScreen() {
    Services::showAchievementsUI();
}

void GameScreens::ShowHintAdScreen() {
    const int levelIndex = Game::instance->levelIndex;
    // Two players are recognised by the selected position, the tutorial and the faces by the level
    // index of the running game.
    const bool twoPlayers = Game::isMultiplayerLevel(Game::currentSelectedLevel);
    if (twoPlayers || levelIndex == Game::TutorialLevelCageIndex || Game::isFaceLevel(levelIndex)) {
        // The title changes only on this path: "options" for two players, "tutorialLevel" for the
        // tutorial cage and the faces. ShowOptionsScreen itself leaves it alone.
        optionsTitle->text = Localization::lookupInDictionary(twoPlayers ? "options" : "tutorialLevel");
        ShowOptionsScreen();
    } else {
        hintAdScreenRefrence->setActive(true);
    }
}

void GameScreens::showGemsScreen() {
    gemTutorialScreenReference->setActive(true);
}

void GameScreens::hideGemsScreen() {
    gemTutorialScreenReference->setActive(false);
}

void GameScreens::BackToMainMenu() {
    // Leaving AR forgets that the floor was set. The mode is asked before AR is stopped below.
    if (Game::isArMode()) Game::cageFloorSet = false;
    TarnAR::Stop();
    // Chosen before the fade to the menu begins, so the start screen is settled by the time the
    // menu opens.
    Game::gameToMenu = Game::gameToMenuStartScreen();
    fadeScreenRefrence->fadeToBlack(FadeTo::Menu, {.showNote = false});
    HideOptionsScreen();
}

void GameScreens::toggleHapticFeedback() {
    // A reference into the save record, so the flip changes the record itself and the flush stores
    // it.
    bool& wanted = PlayerSave::current->hapticFeedback;
    wanted = !wanted;
    PlayerSave::flush();
    labelHapticFeedback();
    // Switching on answers with a sample of the effect; switching off stays still.
    if (wanted) Haptics::impact(Haptics::Impact::Heavy);
}

// Shows the state as it is now, not what a tap would do. Both startScreens and
// toggleHapticFeedback call it, so the label follows the record.
void GameScreens::labelHapticFeedback() {
    hapticFeedback->text = Localization::lookupInDictionary(PlayerSave::current->hapticFeedback ? "hapticFeedbackOn"
                                                                                                : "hapticFeedbackOff");
}

void GameScreens::googlePlayServicesLogin() {
    // Only starts the sign-in; the buttons change when showServiceButtons next reads the saved
    // state.
    Services::loginGooglePlay();
    serviceClick();
}

void GameScreens::googlePlayServicesLogout() {
    Services::logout();
    serviceClick();
}

void GameScreens::openMoreGamesPromoLink() {
    Services::openStoreLink1();
}

void GameScreens::openMoreGamesPromoLink2() {
    Services::openStoreLink2();
}

void GameScreens::ButtonClickSSTextCancel() {
    MenuSecret::SSShowText = false;
}

}  // namespace hx
