/*
 * Fills the developer panel's references from the DebugTools object and carries out its buttons. A
 * button either changes a static flag, loads a scene or writes the player's save. The flags are
 * static and so outlive a scene's controller; forgetDebugFlags puts them back to their defaults.
 */
#include "game/GameDebug.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Text.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "game/debug/FpsDisplay.h"

namespace hx {

HX_UI_OPERATIONS(Game, ButtonClickDebugToggle, ButtonClickRestart, ButtonClickLevelSelect, ButtonClickNextLevel,
                 ButtonClickClownPlay, ButtonClickEnding, ButtonClickStopTimeToggle, ButtonClickShowTimeToggle,
                 ButtonClickSceneNameToggle, ButtonClickSolveAllJigsawPuzzles);

// Looks up the panel and texts even when debugging is off, so those references are filled either
// way. The FPS display is bound in debug mode alone, which is why the frame code tests fpsDisplay
// before using it.
void GameDebug::findDebugTools(SceneObject& canvas) {
    SceneObject& tools = *canvas.require("DebugTools");
    tools.setActive(Engine::debug);
    debugPanel = tools.require("DebugPanel");
    timeStoppedText = tools.require<ui::Text>("TimeStoppedText");
    sceneNameText = tools.require<ui::Text>("SceneNameText");
    timeLeftText = tools.require<ui::Text>("TimeLeftText");
    timeToComplete = tools.require<ui::Text>("TimeToComplete");
    sanityText = tools.require<ui::Text>("SanityText");
    debugOverlayText = tools.require<ui::Text>("DebugOverlayText");
    if (Engine::debug) fpsDisplay = tools.require<FpsDisplay>("FpsDisplay");
}

void GameDebug::forgetDebugFlags() {
    clownPlayToggle = endingToggle = stopTimeFlag = showTimeFlag = showSceneNameFlag = VELDAN_MODE = false;
    debugGUIDraw = nullptr;
}

void GameDebug::ButtonClickDebugToggle() {
    debugPanel->setActive(!debugPanel->activeSelf());
    // Closing the panel hides this text but leaves stopTimeFlag as it is; reopening brings the
    // text back.
    timeStoppedText->object().setActive(stopTimeFlag && debugPanel->activeSelf());
}

void GameDebug::ButtonClickRestart() {
    Scenes::load(Scenes::activeName());
}

void GameDebug::ButtonClickLevelSelect() {
    Scenes::load(0);
}

void GameDebug::ButtonClickNextLevel() {
    const int next = Scenes::activeBuildIndex() + 1;
    // Wraps round after the last scene: with 12 scenes, index 11 gives 12, which is not below 12,
    // so scene 0 loads.
    Scenes::load(next < Scenes::buildCount() ? next : 0);
}

void GameDebug::ButtonClickClownPlay() {
    clownPlayToggle = true;
    debugPanel->setActive(false);
}

void GameDebug::ButtonClickEnding() {
    endingToggle = true;
    debugPanel->setActive(false);
}

void GameDebug::ButtonClickStopTimeToggle() {
    stopTimeFlag = !stopTimeFlag;
    timeStoppedText->object().setActive(stopTimeFlag);
}

void GameDebug::ButtonClickSceneNameToggle() {
    showSceneNameFlag = !showSceneNameFlag;
    sceneNameText->text = showSceneNameFlag ? Scenes::activeName() : "";
}

void GameDebug::ButtonClickSolveAllJigsawPuzzles() {
    // Flushed straight away, so the solved puzzles are in the save before the panel is toggled.
    PlayerSave::current->jigsawPuzzleDone.fill(1);
    PlayerSave::flush();
    ButtonClickDebugToggle();
}

}  // namespace hx
