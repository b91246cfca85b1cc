/*
 * Fills the one level dialog anew for whichever pack is opened, and turns a tap on a level into a
 * start, a tutorial or a refusal. currentPack is the shared state: syncLevelButtonsNew sets it,
 * the fill methods read it, and updatePackDialog chooses by it between the campaign and the
 * two-player session. The last number, twoPlayerPack, stands for the two-player levels, whose ids
 * come from a table and not from the pack's number. The same methods show the dialogs for a
 * finished pack or game and the secret notes.
 */
#include "frontend/menu/MenuPacks.h"

#include <fmt/core.h>

#include <chrono>

#include "boxgame/BoxJigsaw.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioLib.h"
#include "framework/Localization.h"
#include "framework/level/NetSync.h"
#include "frontend/NotesScreen.h"
#include "frontend/menu/Menu.h"
#include "game/Game.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"

namespace hx {
namespace {

constexpr Color numberColor = rgb(0xfffae2);
constexpr float lockedButtonAlpha = 0.3f;

int64_t unixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool isTutorialDue() {
    const PlayerSave& save = *PlayerSave::current;
    // The two modes have a tutorial each, so finishing one does not excuse the player from the
    // other.
    return (Game::isNormalMode() && !save.tutorialFinished) || (Game::isArMode() && !save.tutorialFinishedAR);
}

// The order is that of the button's gems: end piece and hidden piece while unfinished, then both
// again once finished. Level 3 keeps its hidden piece at 6 and its end piece at 7; finished with
// only the end piece it gives false, false, true, false. A two-player level has no pieces looked
// up and shows both marks when finished.
std::array<bool, 4> marksOf(int id) {
    const PlayerSave& save = *PlayerSave::current;
    if (Game::isMultiplayerLevel(id)) return {false, false, save.levelsFinished[id] == 1, save.levelsFinished[id] == 1};
    const bool endPiece = save.jigsawCollected[2 * id + 1] == 1;
    const bool hiddenPiece = save.jigsawCollected[2 * id] == 1;
    if (save.levelsFinished[id] == 0) return {endPiece, hiddenPiece, false, false};
    return {false, false, endPiece, hiddenPiece};
}

template <class Listener>
void bindClick(const LevelButton& button, Listener listener) {
    ui::Event& onClick = button.object().get<ui::Button>()->onClick;
    // The same buttons serve every pack. Without clearing, a tap would also run the listeners of
    // the packs shown before.
    onClick.clear();
    onClick.add(listener);
}

}  // namespace

HX_UI_OPERATIONS(Menu, showLevelDialog, levelButtonClick, packFinishDialogClosed, ButtonPressLevelSelectStory,
                 showSecretNotesForPack, hideSecretNotes);

void MenuPacks::findPackObjects(const SceneObject& menu) {
    levelDialog = menu.require("LevelDialog");
    for (int place = 0; place < levelsPerPack; ++place) {
        levelSelectButtons[place] = levelDialog->require<LevelButton>(fmt::format("Level{}", place));
    }
    faceLevelSelectButton = levelDialog->require<LevelButton>("StoryButton");
    // Must come before a button is filled, since that writes to the title, check and gems found
    // here.
    levelDialog->forEach<LevelButton>([](LevelButton& button) { button.findParts(); });
    packTitle = levelDialog->require<ui::Text>("Title");
    levelSelectBird = levelDialog->require("LevelSelectBird");
    MPWaitingForAnotherPlayer = levelDialog->require("MPWaitingForAnotherPlayer");
    MPReady = levelDialog->require("MPReady");

    for (int pack = 0; pack < packCount; ++pack) {
        packFinishDialog[pack] = menu.require(fmt::format("PackFinishDialog{}", pack));
        packChecks[pack] = menu.require(fmt::format("PackCheck{}", pack));
    }
    secretLevelButton = menu.require("SecretLevelButton");
    gameFinishDialog = menu.require("GameFinishDialog");
    epilogueFinishDialog = menu.require("EpilogueFinishDialog");
    crossPromo = menu.require("CrossPromo");
    needToPlayTutorialScreen = menu.require("NeedToPlayTutorialScreen");
    toLevelSelectBackButton = menu.require("ToLevelSelectBackButton");
    secretNotesScreen = menu.require<NotesScreen>("SecretNotesScreen");
    secretNotestPicker = menu.require("SecretNotesPicker");
}

void MenuPacks::startPacks() {
    for (int pack = 0; pack < packCount; ++pack) {
        // Ids run pack by pack, so a pack's levels lie side by side, starting at pack times
        // levelsPerPack. One entry that is not 1 keeps the pack's check hidden.
        const auto levels = std::span(PlayerSave::current->levelsFinished).subspan(pack * levelsPerPack, levelsPerPack);
        packChecks[pack]->setActive(std::ranges::count(levels, 1) == levelsPerPack);
    }
    secretLevelButton->setActive(Scenes::exists(Game::sceneOfPosition(Game::SecretLevelIndex)));
}

void MenuPacks::showPackFinishDialog(int pack) {
    if (pack >= 0 && pack < packCount) packFinishDialog[pack]->setActive(true);
}

// The request is a reference into the game's record; clearing it there keeps the dialog from
// showing again on the next visit.
void MenuPacks::showLastDialog(SceneObject* dialog, bool& request) {
    dialog->setActive(true);
    request = false;
    showMoreGamesSignal = true;
}

void MenuPacks::packFinishDialogClosed() {
    // The signal is tested before showLastDialog can raise it. Closing the last pack's dialog thus
    // shows the game's dialog first, and the next close opens the cross promotion.
    if (showMoreGamesSignal) crossPromo->setActive(true);
    if (Game::gameToMenu.gameFinishDialog) showLastDialog(gameFinishDialog, Game::gameToMenu.gameFinishDialog);
}

void MenuPacks::showLevelDialog(int levelPack) {
    if (levelPack < 0 || levelPack > twoPlayerPack) return;
    if (levelPack == twoPlayerPack) {
        // Either tutorial is enough for two-player levels, unlike in isTutorialDue.
        if (!PlayerSave::current->tutorialFinished && !PlayerSave::current->tutorialFinishedAR) {
            return needToPlayTutorialScreen->setActive(true);
        }
        menuOpenedTimestamp = unixMilliseconds();
        NetClient::init();
        // The connection is already started by now. Without the camera the dialog stays closed,
        // and checkCamera can open it later.
        if (!Menu::cameraAvailable) return;
    }
    levelDialog->setActive(true);
    syncLevelButtonsNew(levelPack);
}

void MenuPacks::syncLevelButtonsNew(int pack) {
    // Set first, because the fill methods below take the pack from here. Title keys count from 1:
    // pack 0 looks up "HXPack1".
    currentPack = pack;
    packTitle->text =
        Localization::lookupInDictionary(pack == twoPlayerPack ? "HXMPPack" : fmt::format("HXPack{}", pack + 1));
    for (int place = 0; place < levelsPerPack; ++place) fillLevelButton(place);
    fillStoryButton();
    levelSelectBird->setActive(false);
}

void MenuPacks::fillLevelButton(int place) {
    const LevelButton& button = *levelSelectButtons[place];
    const bool twoPlayers = currentPack == twoPlayerPack;
    // Campaign numbers run on across packs: the first button of the second pack has the id
    // levelsPerPack and shows one more. Two-player buttons count from 1 by their place.
    const int id = twoPlayers ? Game::MultiplayerLevelIndexes[place] : currentPack * levelsPerPack + place;
    const bool finished = PlayerSave::current->levelsFinished[id] != 0;
    // A box that is not built yet shows, dimmed, and starts nothing.
    const bool locked = !Scenes::exists(Game::sceneOfPosition(id));

    button.check->setActive(finished);
    button.title->text = std::to_string(1 + (twoPlayers ? place : id));
    // The id and the lock are captured by value, so the listener keeps what held when the button
    // was filled.
    bindClick(button, [this, id, locked] { levelButtonClick(locked ? lockedLevel : id); });
    button.object().get<ui::Image>()->color.a = locked ? lockedButtonAlpha : 1;
    button.object().get<ui::Image>()->setPicture(finished ? button.buttonUsed : normalLevelButtonSprite);
    button.object().get<ui::Button>()->pressedPicture =
        finished ? button.buttonUsedPressed : normalLevelButtonSpritePressed;
    const auto marks = marksOf(id);
    for (size_t i = 0; i < marks.size(); ++i) button.gems[i]->setActive(marks[i]);
}

void MenuPacks::fillStoryButton() {
    const LevelButton& button = *faceLevelSelectButton;
    button.object().setActive(currentPack != twoPlayerPack);
    if (currentPack == twoPlayerPack) return;
    button.title->text =
        fmt::format("{}/{}", BoxJigsaw::GetJigsawPiecesCount(currentPack), BoxJigsaw::jigsawPiecesPerPack);
    bindClick(button, [this, pack = currentPack] {
        Menu::buttonClick();
        ButtonPressLevelSelectStory(pack);
    });
}

// Order matters here: a level that cannot start is turned into lockedLevel and refused before
// anything is sent or stored.
void MenuPacks::levelButtonClick(int id) {
    if (Game::isFaceLevel(id)) {
        PlayerSave::current->gameMode = GameMode::Normal;
        PlayerSave::flush();
    }
    Menu::buttonClick();
    // Also the partner's word to start a two-player box that this game does not have.
    if (Game::isMultiplayerLevel(id) && !Scenes::exists(Game::sceneOfPosition(id))) id = lockedLevel;
    if (id == lockedLevel) {
        Audio::playSound(Audio::lib->levelLocked);
        return;
    }

    if (Game::isMultiplayerLevel(id)) {
        // Only the privileged device tells its partner. The other starts the level without
        // sending, so a start that came from the partner is not sent back.
        if (NetSync::isPriviliged())
            NetClient::sendPackage({NetPackageType::StartLevel, SerializedNetInt::write(NetInt{.number = id})}, true);
    } else if (isTutorialDue()) {
        // With the tutorial due, a tap on level 5 stores 5 as the level to follow and puts the
        // tutorial's index in id, which is what starts below.
        Game::levelAfterTutorial = std::exchange(id, Game::TutorialLevelIndex);
    }
    Menu::instance->startLevel(id);
}

// The page is moved at once, while the screen itself changes only when the overlay is black.
void MenuPacks::ButtonPressLevelSelectStory(int packIndex) {
    Menu::instance->FadeToScreen(Menu::Notes);
    // Page 0 is the prologue.
    Menu::instance->GetNotesScreen()->GetScrollView()->moveToPosition(packIndex + 1);
    toLevelSelectBackButton->setActive(true);
}

void MenuPacks::showSecretNotesForPack(int) {
    secretNotesScreen->GetScrollView()->endPosition = 0;
    secretNotestPicker->setActive(false);
    secretNotesScreen->object().setActive(true);
}

// Undoes showSecretNotesForPack: the notes are taken out and the picker comes back.
void MenuPacks::hideSecretNotes() {
    secretNotesScreen->removeAllNotes();
    secretNotestPicker->setActive(true);
    secretNotesScreen->object().setActive(false);
}

// Goes by currentPack and not by whether the dialog is open, so the network is polled until
// another pack is filled in. showPartner runs before the polling and shows a change one frame
// later. The campaign branch brings back the buttons that showPartner may have hidden.
void MenuPacks::updatePackDialog() {
    if (currentPack == twoPlayerPack) {
        showPartner();
        NetClient::update();
        TarnAR::pollPackages();
        return;
    }
    MPWaitingForAnotherPlayer->setActive(false);
    MPReady->setActive(false);
    for (const LevelButton* button : levelSelectButtons) {
        button->object().setActive(true);
        button->object().get<ui::Button>()->interactable = true;
        button->title->color = numberColor;
    }
}

// Only the device that leads a session may choose its level.
void MenuPacks::showPartner() {
    // Both conditions are needed: a privileged device with no partner yet still waits, and its
    // level buttons stay hidden.
    const bool leads = NetClient::isOtherInited && NetSync::isPriviliged();
    MPReady->setActive(leads);
    MPWaitingForAnotherPlayer->setActive(!leads);
    if (!leads) {
        // A game that could not open its connection waits for nobody, and says so.
        const std::string_view said = NetClient::linkFailed      ? "arNoPartner"
                                      : NetClient::isOtherInited ? "HXARWarning3"
                                                                 : "HXARWarning1";
        MPWaitingForAnotherPlayer->getInChildren<ui::Text>()->text = Localization::lookupInDictionary(said);
    }
    for (const LevelButton* button : levelSelectButtons) button->object().setActive(leads);
}

}  // namespace hx
