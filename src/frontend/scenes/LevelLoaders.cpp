/*
 * Takes the player from the chosen campaign position to its scene. AdsScreen replaces the running
 * scene with the level, while LoadCurrentLevelOnStart adds the level to a scene of shared scenery.
 * Both read Game::currentSelectedLevel, which must be set before they start, and both go to the
 * menu if the level has no scene. A broken level raises a flag and brings AdsScreen back, which
 * then shows its error screen.
 */
#include "frontend/scenes/LevelLoaders.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr int levelsPerPack = 10;

/// The loader takes over from a level that breaks, from the start of the process.
const bool closesBrokenLevels = [] {
    Engine::onBrokenAsset = AdsScreen::closeBrokenLevel;
    return true;
}();

void loadLevelOrMenu(std::string_view scene, LoadMode mode) {
    if (!scene.empty() && Scenes::exists(scene)) return Scenes::load(scene, mode);
    Log::warning("There is no level at position {}; going to the menu", Game::currentSelectedLevel);
    Scenes::load(Game::MenuSceneName);
}

}  // namespace

HX_SCRIPT(AdsScreen);
HX_SCRIPT(LoadCurrentLevelOnStart);
HX_UI_OPERATIONS(AdsScreen, ShowErrorScreen, HideErrorScreen);

void AdsScreen::onAwake() {
    loadScreen = object().require("LoadScreen");
    errorScreen = object().require("ErrorScreen");
    Localization::init();
    Localization::translateCurrentScene();
}

void AdsScreen::onStart() {
    // The flag is cleared as it is read, so one broken level is reported once. Without this
    // return, the unchanged position would load the same broken level again.
    if (std::exchange(levelWasBroken, false)) return ShowErrorScreen();
    LoadNextLevel();
}

bool AdsScreen::closeBrokenLevel(std::string_view scene, const std::exception& error) {
    constexpr std::array<std::string_view, 3> indispensable{sceneName, Game::MenuSceneName, "Loading"};
    // The error screen lives in the first of these scenes and leads to the second, so a failure
    // there could not be escaped by coming back here.
    if (std::ranges::find(indispensable, scene) != indispensable.end()) return false;
    Log::error("The scene {} is closed: {}", scene, error.what());
    // The flag is static, so it outlives the change of scene and reaches the onStart of the new
    // AdsScreen.
    levelWasBroken = true;
    Scenes::load(sceneName);
    return true;
}

void AdsScreen::LoadNextLevel() {
    const int position = Game::currentSelectedLevel;
    const std::string_view scene = Game::sceneOfPosition(position);
    if (!Game::isMultiplayerLevel(position)) {
        Log::message("Loading: Level index {}", position);
        Log::message("Loading: Pack {}, Level index {}, {}", position / levelsPerPack, position, scene);
    }
    loadLevelOrMenu(scene, LoadMode::Replace);
}

void AdsScreen::ShowErrorScreen() {
    loadScreen->setActive(false);
    errorScreen->setActive(true);
}

void AdsScreen::HideErrorScreen() {
    errorScreen->setActive(false);
    loadScreen->setActive(true);
    Scenes::load(Game::MenuSceneName);
}

void LoadCurrentLevelOnStart::read(const Data& data) {
    data.read("environment", environmentName);
}

void LoadCurrentLevelOnStart::onStart() {
    Localization::translateCurrentScene();
    const int position = Game::currentSelectedLevel;
    // Face levels are asked for by a number one below the position: position 41 is tested as 40,
    // and if that is a face level, the scene loaded is "Level41".
    if (Game::isFaceLevel(position - 1)) {
        loadLevelOrMenu("Level" + std::to_string(position), LoadMode::Additive);
        PlayerSave::current->gameMode = GameMode::Normal;
    } else {
        loadLevelOrMenu(Game::sceneOfPosition(position), LoadMode::Additive);
    }
    // Counted after the level's own load has been requested, so that onUpdate compares against
    // later loads and removes this object once one has followed.
    loadsAtStart = Scenes::loadCount();
    Game::currentEnvironment = environment = Scenes::world().findDescendant(environmentName);
}

void LoadCurrentLevelOnStart::onUpdate() {
    if (Scenes::loadCount() != loadsAtStart) object().destroy();
}

}  // namespace hx
