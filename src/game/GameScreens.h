#pragma once

#include "engine/core/Ref.h"
#include "framework/NotesBook.h"
#include "game/Declarations.h"

namespace hx {

/// The screens that open over a level, and what their buttons do. A screen is open while its object is active.
struct GameScreens {
    Ref<FadeScreen> fadeScreenRefrence;
    Ref<NotesBook> notesScreenRefrence;
    Ref<SceneObject> optionsScreenRefrence;
    Ref<SceneObject> settingsScreenRefrence;
    Ref<SceneObject> notesGridRefrence;
    Ref<SceneObject> hintAdScreenRefrence;
    Ref<SceneObject> gameEndScreenRefrence;
    Ref<SceneObject> gemTutorialScreenReference;
    Ref<SceneObject> secretNotesPicker;
    Ref<SceneObject> secretNotesScrollPage;
    Ref<ui::Text> optionsTitle;
    /// The level's number or name, on the options screen.
    Ref<ui::Text> helpTtitle;
    /// The label of the vibration switch.
    Ref<ui::Text> hapticFeedback;

    /// While true the HUD is hidden, touches miss the puzzle and the box's timers wait. Never true in the menu.
    static bool isAnyMenuOpen();

    void ShowOptionsScreen();
    void HideOptionsScreen();
    void ShowSettingsScreen();
    void ShowNotesScreen();
    void ShowNotesScreenThisPack();
    void closeNote();
    void ShowSecretNotesPicker();
    void HindeSecretNotesPicker();
    void ShowSecretNotesScreen(int pack);
    void HideSecretNotesScreen();
    static void ShowAchievementsScreen();
    /// The hint button: levels without hints get the options instead.
    void ShowHintAdScreen();
    void showGemsScreen();
    void hideGemsScreen();
    void BackToMainMenu();

    void toggleHapticFeedback();
    static void googlePlayServicesLogin();
    static void googlePlayServicesLogout();
    static void openMoreGamesPromoLink();
    static void openMoreGamesPromoLink2();
    /// Closes the menu box's secret text.
    static void ButtonClickSSTextCancel();

protected:
    void findScreens(SceneObject& canvas);
    /// Fills in the titles and sets the switches as the save record has them.
    void startScreens();
    void showServiceButtons();

private:
    void labelHapticFeedback();

    Ref<SceneObject> gpLogin;
    Ref<SceneObject> gpLogout;
    Ref<SceneObject> achievement;
};

}  // namespace hx
