/*
 * Runs the tree scene's win screen and its way back to the menu, and separately a spot that widens
 * over the screen. startFade sets the spot going, onUpdate widens it, and isFaded tells when it is
 * wide enough.
 */
#include "frontend/scenes/TreeLevelUi.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "framework/Audio.h"
#include "framework/Localization.h"
#include "game/LevelRegistry.h"

namespace hx {
namespace {

constexpr float fadedWidth = 1000;

}  // namespace

HX_SCRIPT(TreeLevelUi);
HX_SCRIPT(PrologueFade);
HX_UI_OPERATIONS(TreeLevelUi, BackToMenu);
HX_UI_OPERATIONS(PrologueFade, startFade);

void TreeLevelUi::BackToMenu() {
    Scenes::load(LevelRegistry::MenuSceneName);
}

void TreeLevelUi::read(const Data& data) {
    data.read("GameComplete", GameComplete);
}

void TreeLevelUi::onStart() {
    Localization::init();
    Localization::translateCurrentScene();
    Audio::stopAllSounds();
    winScreen = object().require("WinScreen");
    winScreen->setActive(GameComplete);
}

// The scene has no controller to see the stopped sounds through their fades.
void TreeLevelUi::onUpdate() {
    if (Audio::GO) Audio::update(Vec3(0), Quat());
}

void PrologueFade::startFade() {
    // The object may have been hidden, and the spot widens only through its updates.
    object().setActive(true);
    isFading = true;
}

bool PrologueFade::isFaded() const {
    // False as long as onAwake has not found the spot, so this may be asked before the fade has
    // been shown.
    return centerSpot && centerSpot->rect().sizeDelta.x >= fadedWidth;
}

void PrologueFade::read(const Data& data) {
    data.read("scaleSpeed", scaleSpeed);
    data.read("isFading", isFading);
}

void PrologueFade::onAwake() {
    centerSpot = object().require<ui::Image>("CenterSpot");
    background = object().require<ui::Image>("Background");
}

void PrologueFade::onUpdate() {
    // Width and height grow alike, by 160 units in a frame of 16 ms at the default speed, and go
    // on growing past fadedWidth.
    if (isFading) centerSpot->rect().sizeDelta += scaleSpeed * Time::deltaTime;
}

}  // namespace hx
