// The life of the controller: waking, starting the level, and leaving. Its frame is in GameFrame.cpp.
#include "game/Game.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Image.h"
#include "framework/AnimationSystem.h"
#include "framework/LevelBase.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "game/Analytics.h"
#include "game/CustomSizeRenderTarget.h"
#include "game/Services.h"
#include "network/ArFramework.h"
#include "network/ColliderScreenBlocker.h"

namespace hx {

namespace {

constexpr std::string_view ROOT_PREFIX = "Cage_";
/// The root of a scene that has no puzzle.
constexpr std::string_view EMPTY_ROOT = "Empty";
constexpr std::string_view CAGE_MENU_ROOT = "Cage_500";

// Takes the first top-level object that matches and creates an empty root if there is none, so the
// cage is set once findObjects has run.
SceneObject* findPuzzleRoot() {
    for (const auto& object : Scenes::world().children()) {
        if (object->name.starts_with(ROOT_PREFIX) || object->name == EMPTY_ROOT) return object.get();
    }
    return Scenes::create(std::string(EMPTY_ROOT));
}

}  // namespace

HX_SCRIPT(Game);

HX_UI_OPERATIONS(Game, UnzoomCamera, CancelActiveSpell, setActiveSpell, dismissNewSpellScreen, HideSecretNote,
                 buttonClick, ToggleMusic, ToggleSound, CycleGraphicsQualityLevel);

// Before a controller has woken there is no root to look at, and the scene's name alone decides.
bool Game::isMenuScene() {
    return instance ? isMenuScene(*instance) : Scenes::activeName() == MenuSceneName;
}

// An empty root counts as a menu even in a scene with another name. Such a scene therefore sends
// no level-start analytics and no pause events.
bool Game::isMenuScene(const Game& game) {
    const bool menuRoot = game.cage && (game.cage->name == CAGE_MENU_ROOT || game.cage->name == EMPTY_ROOT);
    return menuRoot || Scenes::activeName() == MenuSceneName;
}

void Game::read(const Data& data) {
    data.read("cageAnimation", cageAnimation);
    data.read("introAngle", introCameraAngleAnimation);
    data.read("introHeight", introCameraHeightAnimation);
    data.read("introDistance", introCameraDistanceAnimation);
    data.read("toDisableInAR", namesToDisableInAR);
    data.read("toDisableOnTable", namesToDisableOnTable);
}

// The order matters: isMenuScene goes through the instance and its cage, so both are set before
// the set-up state is chosen at the end.
void Game::onAwake() {
    if (isMultiplayerLevel(currentSelectedLevel)) cageFloorSet = false;
    instance = this;
    debugGUIDraw = nullptr;
    findObjects();
    Localization::init();
    Localization::translateCurrentScene();
    PlayerSave::init();
    currentSetupState2 = isArMode() || isMenuScene() ? SetupState::LookingForLocation : SetupState::SetupDone;
}

void Game::findObjects() {
    cage = findPuzzleRoot();
    sceneCamera = object().require<Camera>("SceneCamera");
    canvas = object().require("Canvas");
    unzoomButton = canvas->require("UnzoomButton");
    pointer = canvas->require<ui::Image>("Pointer");
    findSoundLibraries();
    findScreens(*canvas);
    findHud(*canvas);
    findSecretNote(*canvas);
    findInventoryBar(*canvas);
    findSpellScreens(object());
    findQualityObjects(object());
    findDebugTools(*canvas);
    findArObjects();
}

void Game::onStart() {
    WalkthroughSystem::destroy();
    // A scene that is not in the list of positions keeps the selection made before it was loaded.
    currentSelectedLevel = positionOfScene(Scenes::activeName()).value_or(currentSelectedLevel);
    levelThatWasLastStarted = currentSelectedLevel;
    if (!isMenuScene()) Analytics::levelStart(currentSelectedLevel);
    Engine::targetFrameRate = 60;

    // These containers are static and may still hold entries from the scene before.
    notifications.clear();
    playingPlacedGems.clear();
    gestureSpellsScreen = gestureSpellsScreenRef;
    gestureSpellsIconsScreen = gestureSpellsIconsScreenRef;
    startMusic(isMenuScene());
    arCageDragId = Audio::INVALID_SOUND_ID;
    Services::init();

    loadKeyframes();
    startLevel();
    // This reads the timer as the last scene left it: the menu never runs it down, a finished level has.
    hideHud = isCamInIntroMode();
    switchLights();
    createItemIcons(*canvas);
    startElements();
    colliderScreenBlocker = cage->getInChildren<ColliderScreenBlocker>();
    // Saves the cage's placement as the scene set it, in levels only; in a menu both values keep
    // what they had.
    if (!isMenuScene()) {
        originalCagePosition = cage->position();
        originalCageScale = cage->localScale();
    }

    unzoomButton->setActive(false);
    startCamera();
    applyGraphicsQualityLevel();
    pointerPositionLast = Screen::size() / 2.0f;
    LevelBase::clearWandTarget();
    startScreens();
    syncArMode();
}

// Picks the file by name: cageAnimation if the scene data gives one, otherwise the level's or the
// active scene's name. With a base scene, root "Cage_12" leads to "keyframes/Level12.taf".
void Game::loadKeyframes() {
    // Set before the early returns, so the shared pointer refers to this controller's animation
    // even when no keyframes are read.
    levelAnimationShared = &levelAnimation;
    if (cage->name == EMPTY_ROOT) return;
    // A level that was loaded on top of a base scene is not the active scene.
    const std::string scene =
        currentEnvironment ? "Level" + cage->name.substr(ROOT_PREFIX.size()) : Scenes::activeName();
    const std::string name = "keyframes/" + (cageAnimation.empty() ? scene : cageAnimation) + ".taf";
    Bytes bytes;
    try {
        bytes = Assets::read(name);
    } catch (const FormatError& error) {
        // As a damaged file is: the level plays on, and its parts stay where the scene put them.
        Log::error("Cannot read the keyframes of '{}': {}", Assets::path(name).string(), error.what());
        levelAnimation = {};
        return;
    }
    ByteReader reader(bytes);
    levelAnimation = AnimationSystem::loadAnimationFromStream(reader, Assets::path(name).string());
}

// A root without a level index leaves levelIndex at -1 and level null. The scene then runs without
// a puzzle, and sendEvent drops its events.
void Game::startLevel() {
    const std::optional<int> index = levelIndexOfRoot(cage->name);
    levelIndex = index.value_or(-1);
    level = index ? getLevelDelegatesWithIndex(*index) : nullptr;
    cameraRestrictions = {};
    chooseMode(levelIndex);

    // A set-up that leaves this out, or a scene with no level, must not inherit the last scene's elements.
    LevelBase::initBase();
    // Comes after initBase, which clears what the last scene left, and before init, so that a
    // level's set-up finds its root in place.
    LevelBase::cageGameObject = cage;
    if (level) level->init();
}

void Game::sendEvent(InteractionEvent event) const {
    if (level) level->processEvent(event);
}

// Loss of focus arrives here as well, through onFocus, so one interruption can call this twice
// with the same value.
void Game::onPause(bool paused) {
    if (!isMenuScene()) pauseEvent(paused);
}

void Game::onDestroy() {
    // The next scene's controller may already have pointed this at its own animation, which must
    // then stay. Otherwise the pointer would outlive the member it refers to.
    if (levelAnimationShared == &levelAnimation) levelAnimationShared = nullptr;
}

// Static members keep their values from scene to scene, so a new one that has to start fresh in
// each process needs a line here or in one of the helpers.
void Game::forget() {
    forgetCampaign();
    forgetCamera();
    forgetPlacement();
    forgetDebugFlags();
    storeReviewRequested = hideHud = pinchWentIn = table = false;
    Audio::ambientSoundId = soundtrackSoundId = Audio::INVALID_SOUND_ID;
    notifications.clear();
    playingPlacedGems.clear();
    draggedSoundElements.clear();
    items2d.clear();
    // The value it has before the first of these components wakes.
    CustomSizeRenderTarget::screenPercentage = -1;
}

}  // namespace hx
