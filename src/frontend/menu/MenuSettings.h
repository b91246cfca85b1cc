#pragma once

#include "engine/core/Ref.h"
#include "game/Declarations.h"

namespace hx {

/// What the buttons of the menu's options do: settings, game services and promotion links. The settings' icons and
/// labels are kept up by an `OptionsScreen`.
struct MenuSettings {
    static void buttonClick();
    static void ToggleMusic();
    static void ToggleSound();
    void toggleHapticFeedback();
    void CycleGraphicsQualityLevel();
    void applyGraphicsQualityLevel();

    static void ShowAchievements();
    static void googlePlayServicesLogin();
    static void googlePlayServicesLogout();
    /// There is no store to ask.
    static void RateGame() {}
    static void openPromoLink();
    static void openMoreGamesPromoLink();
    static void openCrossPromoLink();
    static void openCrossPromoLink2();

protected:
    void findSettingsObjects(const SceneObject& menu);
    void startSettings();
    void showServiceButtons();
    void showPromotions();

private:
    void labelHapticFeedback();

    Ref<SceneObject> qualityButton;
    /// The label of the vibration switch, whose parent is the whole row.
    Ref<ui::Text> hapticFeedback;
    /// Holds the controller's post-processing, which the menu does without.
    Ref<SceneObject> postProcessLayer;
    Ref<SceneObject> buttonGooglePlayServicesLogin;
    Ref<SceneObject> buttonGooglePlayServicesLogout;
    Ref<SceneObject> buttonAchievements;
    Ref<SceneObject> moreGamesButton;
    Ref<ui::Image> coverPromo;
    Ref<ui::Image> moreGamesPromo;
};

}  // namespace hx
