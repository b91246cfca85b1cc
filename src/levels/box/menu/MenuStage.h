#pragma once

#include "LevelBase47.h"
#include "game/MenuSecret.h"

namespace hx {

class Menu;

/// The turning table of the menu's box, and the camera's way from the start screen to an overview and on to a close-up.
/// Side A and its camera stand still: the table brings each face of the box before them.
class MenuStage : private LevelBase47, private MenuSecret {
public:
    MenuStage();

    void process();
    /// Steps back for the finale, and turns the box to the front.
    void watchOpening();

    /// The camera is there, or on its way. In the close-up both are set.
    bool isCameraOverview = false;
    bool isCameraZoomed = false;

private:
    void turnTable();
    void enter();
    void goBack();
    void showStartScreen(bool shown, float seconds);
    void fadeBackgrounds();

    const Ref<Menu> menu;
    /// Says how the table is turned.
    const Ref<SceneObject> advice;
    const Vec3 initialCameraPosition;
    const Quat initialCameraRotation;
    /// The present touch has turned the table, and is no tap.
    bool isTableDragged = false;
    float lastRelativePositionX = 0;
    /// The last moment at which side A was not held.
    float zoomAreaPressTime = 0;
};

}  // namespace hx
