#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/menu/LevelButton.h"
#include "network/NetClient.h"

namespace hx {

class NotesScreen;

/// The choice of a level: the packs, the dialog with a pack's ten buttons, and the dialogs that follow a finished pack.
struct MenuPacks {
    static constexpr int packCount = 6;
    static constexpr int twoPlayerPack = packCount;
    static constexpr int levelsPerPack = 10;
    static constexpr int lockedLevel = -1;

    /// Unix time in milliseconds at which the two-player pack was last opened. It goes into the handshake.
    static inline int64_t& menuOpenedTimestamp = NetClient::menuOpenedTimestamp;

    int currentPack = 0;
    /// The campaign or its epilogue has been finished, so that closing a dialog leads on to the other games.
    bool showMoreGamesSignal = false;
    std::array<Ref<LevelButton>, levelsPerPack> levelSelectButtons;
    /// The button that opens the pack's story.
    Ref<LevelButton> faceLevelSelectButton;
    Ref<SceneObject> levelDialog;
    /// The secret notes, which the cages' briefcase opens too.
    Ref<NotesScreen> secretNotesScreen;
    Ref<SceneObject> secretNotestPicker;

    void showLevelDialog(int levelPack);
    void syncLevelButtonsNew(int pack);
    /// Starts the level at that position, after the tutorial if that is still to be played.
    void levelButtonClick(int id);
    void packFinishDialogClosed();
    void ButtonPressLevelSelectStory(int packIndex);
    void showSecretNotesForPack(int pack);
    void hideSecretNotes();

protected:
    void findPackObjects(const SceneObject& menu);
    void startPacks();
    void updatePackDialog();
    /// A number that is no pack is ignored.
    void showPackFinishDialog(int pack);
    /// Shows one of the two dialogs below, and clears the flag that asked for it.
    void showLastDialog(SceneObject* dialog, bool& request);

    Ref<SceneObject> gameFinishDialog;
    Ref<SceneObject> epilogueFinishDialog;
    /// A level button's pictures while its level is unfinished.
    std::string normalLevelButtonSprite;
    std::string normalLevelButtonSpritePressed;

private:
    void fillLevelButton(int place);
    void fillStoryButton();
    void showPartner();

    std::array<Ref<SceneObject>, packCount> packFinishDialog;
    std::array<Ref<SceneObject>, packCount> packChecks;
    Ref<ui::Text> packTitle;
    Ref<SceneObject> levelSelectBird;
    Ref<SceneObject> secretLevelButton;
    Ref<SceneObject> crossPromo;
    Ref<SceneObject> needToPlayTutorialScreen;
    Ref<SceneObject> MPWaitingForAnotherPlayer;
    Ref<SceneObject> MPReady;
    Ref<SceneObject> toLevelSelectBackButton;
};

}  // namespace hx
