/*
 * Keeps the chosen game mode, the two toggles and the play button in agreement, and asks for the
 * camera before AR play. The save record holds the mode. On the start screen of a device with AR
 * the toggles write to it; elsewhere it writes to the toggles. Without AR support the mode is held
 * at Normal. The camera's answer comes back later through a callback, so what waits for it is kept
 * in fields.
 */
#include "frontend/menu/MenuModes.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Toggle.h"
#include "frontend/menu/Menu.h"
#include "game/LevelRegistry.h"
#include "network/ArFramework.h"
#include "network/TarnAR.h"
#include "network/iOSCameraPermission.h"

namespace hx {
namespace {

/// Where the play button stands when there is no choice of mode above it.
constexpr float lonePlayHeight = 50;
constexpr float playFadeSpeed = 4;

GameMode& savedMode() {
    return PlayerSave::current->gameMode;
}

std::string_view nameOf(GameMode mode) {
    constexpr std::array<std::string_view, 4> names{"Any", "Normal", "AR", "None"};
    // A value past the table, or a negative one, which the cast makes huge, is named "None".
    return names[std::min(static_cast<size_t>(mode), names.size() - 1)];
}

}  // namespace

HX_UI_OPERATIONS(Menu, ToggleArMode, playTutorialLevelAR, CameraPermissionCallback, checkCamera);

void MenuModes::findModeObjects(const SceneObject& menu) {
    toggleGroup = menu.require("ModeRow");
    arToggle = toggleGroup->require<ui::Toggle>("ArToggle");
    normalToggle = toggleGroup->require<ui::Toggle>("NormalToggle");
    playButtonGroup = menu.require<ui::Group>("PlayRow");
    arModeToggle = menu.require("ArModeToggle");
    arModeToggleOn = menu.require("ArModeToggleOn");
    arModeToggleOff = menu.require("ArModeToggleOff");
    mpModeButton = menu.require("MpModeButton");
}

void MenuModes::startModes() {
    if (TarnAR::isSupported()) {
        Log::message("{}", nameOf(savedMode()));
    } else {
        toggleGroup->setActive(false);
        playButtonGroup->rect().anchoredPosition.y = lonePlayHeight;
        savedMode() = GameMode::Normal;
    }
    // The toggles are set before the listeners are added and set silently, so opening the menu
    // makes no click.
    setToggles(savedMode());
    playButtonGroup->object().setActive(savedMode() != GameMode::None);
    // The simulated table's camera needs no asking.
    if (ar::simulatedTable()) checkCamera("true");
    for (ui::Toggle* toggle : {arToggle, normalToggle}) {
        toggle->onChange.add([this, toggle] { ToggleValueChanged(toggle); });
        if (savedMode() != GameMode::None) toggle->onChange.add([] { Menu::buttonClick(); });
    }
}

void MenuModes::setToggles(GameMode mode) {
    arToggle->setOnSilently(mode == GameMode::AR);
    normalToggle->setOnSilently(mode == GameMode::Normal);
}

void MenuModes::ToggleValueChanged(ui::Toggle* change) {
    // Turning one on turns the other off. Tapping the one that is on leaves both off for a moment,
    // and it is put back on. The silent setters keep this from calling itself again.
    if (change->isOn() || (!arToggle->isOn() && !normalToggle->isOn())) {
        setToggles(change == arToggle ? GameMode::AR : GameMode::Normal);
    }
}

void MenuModes::followModeToggles(bool onStartScreen) {
    const GameMode selected = normalToggle->isOn() ? GameMode::Normal
                              : arToggle->isOn()   ? GameMode::AR
                                                   : GameMode::None;
    if (!onStartScreen || !TarnAR::isSupported()) {
        setToggles(savedMode());
    } else if (selected != savedMode()) {
        // The time is taken once, on leaving None. A player with a saved mode never gets one, and
        // the button's opacity is then left alone.
        if (savedMode() == GameMode::None && selectedTimestamp < 0) selectedTimestamp = Time::now();
        savedMode() = selected;
        playButtonGroup->object().setActive(true);
    }
    // At a speed of 4 the fade lasts a quarter of a second: 0.1 seconds after the choice the
    // opacity is 0.4.
    if (selectedTimestamp >= 0) playButtonGroup->alpha = clamp01((Time::now() - selectedTimestamp) * playFadeSpeed);
}

void MenuModes::showArControls() {
    const bool supported = TarnAR::isSupported();
    if (!supported) savedMode() = GameMode::Normal;
    arModeToggle->setActive(supported);
    arModeToggleOn->setActive(supported && savedMode() == GameMode::AR);
    arModeToggleOff->setActive(supported && savedMode() != GameMode::AR);
    mpModeButton->setActive(supported && TarnAR::isCollaborationSupported());
}

void MenuModes::playTutorialLevelAR() {
    if (!cameraAvailable) {
        // The answer arrives by method name at the menu's object. It sets the mode and
        // cameraAvailable but starts no level; a later call gets past this check.
        return iOSCameraPermission::VerifyPermission(Menu::instance->object().name, "CameraPermissionCallback");
    }
    savedMode() = GameMode::AR;
    PlayerSave::flush();
    LevelRegistry::levelAfterTutorial = -1;
    Menu::instance->startLevel(LevelRegistry::TutorialLevelIndex);
}

void MenuModes::CameraPermissionCallback(std::string_view answer) {
    if (answer != "true") return Menu::instance->FadeToScreen(Menu::NoCamera);
    savedMode() = GameMode::AR;
    cameraAvailable = true;
}

void MenuModes::checkCamera(std::string_view answer) {
    Menu& menu = *Menu::instance;
    cameraAvailable = answer == "true";
    if (!cameraAvailable) {
        setToggles(GameMode::Normal);
        menu.levelDialog->setActive(false);
        menu.FadeToScreen(Menu::NoCamera);
    } else if (std::exchange(goToFaceAfterCameraEnabled, false)) {
        menu.levelDialog->setActive(true);
        menu.syncLevelButtonsNew(Menu::twoPlayerPack);
    }
}

}  // namespace hx
