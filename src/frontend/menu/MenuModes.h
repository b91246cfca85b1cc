#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "framework/PlayerSave.h"
#include "game/Declarations.h"

namespace hx {

namespace ui {
class Toggle;
}

/// The choice between playing in the game's room and on a real table, and the camera that the second needs.
struct MenuModes {
    /// The platform has granted the use of the camera.
    static inline bool cameraAvailable = false;

    /// Opens the two-player pack when a camera check succeeds.
    bool goToFaceAfterCameraEnabled = false;

    static void ToggleArMode() {}
    /// One of the two toggles always stays on.
    void ToggleValueChanged(ui::Toggle* change);
    void playTutorialLevelAR();
    /// The platform's answers: "true", or anything else for no.
    void CameraPermissionCallback(std::string_view answer);
    void checkCamera(std::string_view answer);

protected:
    void findModeObjects(const SceneObject& menu);
    void startModes();
    void followModeToggles(bool onStartScreen);
    void showArControls();

private:
    void setToggles(GameMode mode);

    Ref<ui::Toggle> arToggle;
    Ref<ui::Toggle> normalToggle;
    Ref<SceneObject> toggleGroup;
    Ref<ui::Group> playButtonGroup;
    Ref<SceneObject> arModeToggle;
    Ref<SceneObject> arModeToggleOn;
    Ref<SceneObject> arModeToggleOff;
    Ref<SceneObject> mpModeButton;
    /// When a mode was first chosen, from which on the play button fades in; -1 before.
    float selectedTimestamp = -1;
};

}  // namespace hx
