#include "game/GameAr.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "network/TarnAR.h"

namespace hx {

namespace {

void switchLight(SceneObject* object, bool on) {
    if (!object) return;
    object->setActive(on);
    if (auto* light = object->get<Light>()) light->setEnabled(on);
}

}  // namespace

bool GameAr::isNormalMode() {
    return PlayerSave::current->gameMode == GameMode::Normal;
}

bool GameAr::isArMode() {
    return PlayerSave::current->gameMode == GameMode::AR;
}

void GameAr::findArObjects() {
    const SceneObject& world = Scenes::world();
    normalLight = world.findDescendant("normalLight");
    arLight = world.findDescendant("arLight");
    placeCageScreenRefrence = world.findDescendant("PlaceCageScreen");
    arModeParticles = Scenes::find("ParticlePrefab(Clone)");
    arModeDebugPlane = Scenes::find("debugPlanePrefab(Clone)");
    for (const std::string& name : namesToDisableInAR) toDisableInAR.emplace_back(world.findDescendant(name));
}

void GameAr::chooseMode(int levelIndex) {
    GameMode& mode = PlayerSave::current->gameMode;
    if (Game::isMultiplayerLevel(levelIndex)) mode = GameMode::AR;
    if (Game::isMenuScene()) return;
    // The file may hold any byte, and in neither mode there would be no light and no way to zoom.
    if (!isNormalMode() && !isArMode()) {
        mode = GameMode::Normal;
        Log::warning("NO MODE SET IN PLAYER SAVE. SETTING TO Normal MODE.");
    }
    for (SceneObject* object : toDisableInAR) {
        if (object && isArMode()) object->setActive(false);
    }
}

void GameAr::switchLights() {
    const bool inLevel = !Game::isMenuScene();
    switchLight(normalLight, inLevel && isNormalMode());
    switchLight(arLight, inLevel && isArMode());
}

void GameAr::showBackground() {
    const bool scenery = isNormalMode() || (isArMode() && WalkthroughSystem::isPlaying()) || Game::isMenuScene();
    Game::instance->sceneCamera->clear = scenery ? Camera::Clear::Skybox : Camera::Clear::SolidColor;
    if (currentEnvironment) currentEnvironment->setActive(scenery);
}

void GameAr::pauseEvent(bool paused) {
    if (!isArMode()) return;
    if (paused) lastARState = TarnAR::session && TarnAR::session->enabled();
    TarnAR::toggleAR(!paused && lastARState, Game::instance ? Game::instance->sceneCamera.get() : nullptr);
}

void GameAr::syncArMode() {
    if (Game::isMenuScene()) return;
    Game& game = *Game::instance;
    const bool ar = isArMode();
    RenderSettings::lighting.fog = !ar;
    game.arModeScreenRefrence->setActive(ar);
    game.normalModeScreenRefrence->setActive(!ar);
    if (ar) {
        currentSetupState2 = cageFloorSet ? SetupState::SetupDone : SetupState::LookingForLocation;
        game.cage->setLocalScale(Vec3(cageArScale));
        return;
    }

    if (TarnAR::isSupported() && !Game::isFaceLevel(Game::currentSelectedLevel - 1)) TarnAR::Stop();
    if (placeCageScreenRefrence) placeCageScreenRefrence->setActive(false);
    game.cage->setPosition(originalCagePosition);
    game.cage->setLocalScale(originalCageScale);
    game.cage->setActive(true);
}

void GameAr::stepArSetup() {
    const SetupState state = currentSetupState2;
    handleARStateMachine(state, state != oldSetupState ? state : SetupState::None);
    oldSetupState = state;
}

// No device here finds a surface, so nothing leads from one state to the next; these are the two ends.
void GameAr::handleARStateMachine(SetupState, SetupState transition) {
    Game& game = *Game::instance;
    if (transition == SetupState::LookingForLocation) {
        game.cage->setActive(false);
        cageFloorHeight = 0;
    } else if (transition == SetupState::SetupDone) {
        cageFloorSet = true;
        game.cage->setPosition(cageFloorPosition + cageFloorRotation * axis::up * cageFloorHeight);
        game.cage->setActive(true);
        game.sendEvent(InteractionEvent::ResetCage);
    }
}

void GameAr::changeStandHeight(float newHeight, bool) {
    constexpr float highest = 1.5f;
    cageFloorHeight = std::clamp(newHeight, 0.0f, highest);
    if (Game::instance && Game::instance->cage)
        Game::instance->cage->setPosition(cageFloorPosition + Vec3(0, cageFloorHeight, 0));
}

void GameAr::forgetPlacement() {
    currentSetupState2 = SetupState::LookingForLocation;
    cageFloorPosition = Vec3(0);
    cageFloorRotation = cageLastRotation = Quat();
    cageFloorHeight = 0;
    cageFloorSet = lastARState = false;
    arCageDragId = Audio::INVALID_SOUND_ID;
}

}  // namespace hx
