/*
 * Runs the menu scene: it finds the screens, picks the first one from what the last game left
 * behind, and changes between them behind a black overlay. A change is only a request, kept in
 * nextScreenIndex or readyToStartGame, which fadeAndSwitch carries out once the overlay is fully
 * black. The packs, modes and settings are set up from onAwake and onStart and then driven from
 * onUpdate. Objects must be found in onAwake before onStart uses them, and the save record must be
 * loaded before the modes and packs read it.
 */
#include "frontend/menu/Menu.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/AudioLibHexcrate.h"
#include "framework/Localization.h"
#include "frontend/NotesScreen.h"
#include "frontend/scenes/LevelLoaders.h"
#include "frontend/scenes/TreeLevelUi.h"
#include "game/AndroidBackButton.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "game/MenuSecret.h"
#include "game/Services.h"

namespace hx {
namespace {

// A name's place is its ScreenId, so the order must follow the enum: Notes is 9 and finds
// "NotesScreen". The empty name at 8 keeps the later numbers in step.
constexpr std::array<std::string_view, Menu::ScreenCount> screenNames{
    "StartScreen",   "LevelSelectScreen", "GameModeScreen",
    "OptionsScreen", "SettingsScreen",    "MoreGamesScreen",
    "CreditsScreen", "NoCameraScreen",    "",
    "NotesScreen",   "CrossPromoScreen",  "RateNowScreen"};

constexpr float titleDelay = 1;
constexpr float titleFadeTime = 3;
/// Below this the start screen is on its way in or out, and the back key does not quit.
constexpr float presentAlpha = 0.9f;

void startMenuMusic() {
    const AudioLibHexcrate& sounds = *AudioLibHexcrate::shared();
    Audio::init();
    Audio::stopAllSounds();
    Audio::playSound(sounds.soundtrackMenu, {.loop = true, .group = MixerGroup::HX_MUSIC_MENU});
    // The ambient loop starts only while no valid id is stored, so a later call leaves a stored
    // one alone.
    if (Audio::ambientSoundId == Audio::INVALID_SOUND_ID) {
        Audio::ambientSoundId =
            Audio::playSound(sounds.ambientLoop, {.loop = true, .group = MixerGroup::HX_MUSIC_AMBIENT});
    }
}

}  // namespace

HX_SCRIPT(Menu);
HX_UI_OPERATIONS(Menu, FadeToScreen, show, hide, StartGame, loadTreeScene, goBackSuitcase);

void Menu::read(const Data& data) {
    data.read("fadeTime", fadeTime);
    data.read("normalLevelButtonSprite", normalLevelButtonSprite);
    data.read("normalLevelButtonSpritePressed", normalLevelButtonSpritePressed);
}

void Menu::onAwake() {
    instance = this;
    const SceneObject& root = object();
    for (size_t i = 0; i < screens.size(); ++i) {
        if (!screenNames[i].empty()) screens[i] = root.require(screenNames[i]);
    }
    startScreen = screens[Start];
    suitcaseScreen = root.require("SuitcaseScreen");
    backgroundGrunge = root.require<ui::Image>("BackgroundGrunge");
    backgroundGrunge2 = root.require<ui::Image>("BackgroundGrunge2");
    fadeOverlay = root.require<ui::Image>("FadeOverlay");
    LoadingStatic = root.require("LoadingStatic");
    findPackObjects(root);
    findModeObjects(root);
    findSettingsObjects(root);
}

// The order matters: startModes and chooseFirstScreen read the save record, and a pack dialog
// opened by chooseFirstScreen also looks up its title, so PlayerSave and Localization are
// initialised before them.
void Menu::onStart() {
    // The menu has its overlay, and no use for the curtain with which the controller opens a level.
    if (FadeScreen* curtain = Game::instance->fadeScreenRefrence) curtain->state = FadeState::Idle;
    Game::instance->notesScreenRefrence = GetNotesScreen();
    // The menu asks for little, and spares the battery.
    Engine::targetFrameRate = 30;
    object().require<ui::Text>("Version")->text = HEXCRATE_VERSION;
    object().require("DebugButton")->setActive(Engine::debug);
    fadeTitleIn();
    PlayerSave::init();
    startMenuMusic();
    startModes();
    Services::init();
    Localization::init();
    Localization::translateCurrentScene();
    chooseFirstScreen();
    LoadingStatic->setActive(false);
    startSettings();
    startPacks();
    celebrateFind();
}

void Menu::fadeTitleIn() {
    // The flag is static, so a later Menu returns here and leaves the title's opacity as it is.
    if (std::exchange(didTitleFade, true)) return;
    auto* titleCanvasGroup = startScreen->require<ui::Group>("Title");
    titleCanvasGroup->alpha = 0;
    ui::fade(titleCanvasGroup, 1, titleFadeTime, {.delay = titleDelay});
}

// The first matching request wins, and the start screen comes up only when there is none. A
// finished pack goes before a finished game, whose dialog then waits until packFinishDialogClosed.
// For the pack numbers, -1 means no request.
void Menu::chooseFirstScreen() {
    GameToMenu& record = Game::gameToMenu;
    nextScreenIndex = LevelSelect;
    if (record.packFinishDialog != -1) {
        showPackFinishDialog(record.packFinishDialog);
    } else if (record.gameFinishDialog) {
        showLastDialog(gameFinishDialog, record.gameFinishDialog);
    } else if (record.epilogueFinishDialog) {
        showLastDialog(epilogueFinishDialog, record.epilogueFinishDialog);
    } else if (record.showMP) {
        showLevelDialog(twoPlayerPack);
    } else if (record.goToSelect) {
        return;
    } else if (record.packShowDialog == -1) {
        nextScreenIndex = Start;
    } else {
        showLevelDialog(record.packShowDialog);
    }
}

void Menu::celebrateFind() {
    // The flag is taken down and saved before the particles play, so one find is celebrated once,
    // even after a restart.
    if (!std::exchange(PlayerSave::current->playSuitcaseParticles, false)) return;
    PlayerSave::flush();
    Scenes::world().require<ParticleSystem>("SuitcaseParticles")->play();
}

// showArControls comes after followModeToggles, so it shows a mode chosen in this same frame.
// fadeAndSwitch comes last and takes up requests made by the steps before it.
void Menu::onUpdate() {
    updatePackDialog();
    showServiceButtons();
    quitOnBackKey();
    stepBackOnPinch();
    Audio::update(Vec3(0), Quat());
    followModeToggles(startScreen->activeSelf());
    Services::update();
    showPromotions();
    PlayerSave::current->playTime += Time::deltaTime;
    showArControls();
    fadeAndSwitch();
}

void Menu::stepBackOnPinch() const {
    // Over the box, as its back button does. The start screen is left by the back key alone.
    if (!Game::pinchWentIn || !suitcaseScreen || !suitcaseScreen->activeInHierarchy()) return;
    // Going through the button keeps a pinch and a tap alike, and a button that is not usable
    // stops both.
    SceneObject* back = suitcaseScreen->findDescendant("Back");
    if (auto* button = back ? back->get<ui::Button>() : nullptr; button && button->isUsable()) button->onTap();
}

void Menu::quitOnBackKey() const {
    if (!Input::keyWentDown(Key::Escape) || !startScreen->activeSelf()) return;
    // claimsPress is asked last, when the press would otherwise quit the game.
    if (startScreen->get<ui::Group>()->alpha <= presentAlpha || AndroidBackButton::claimsPress()) return;
    Engine::quitRequested = true;
    Log::message("Quitting");
}

void Menu::fadeAndSwitch() {
    const bool darkening = nextScreenIndex != NoScreen || readyToStartGame;
    // A full fade takes fadeTime: at 30 frames a second and 0.25 seconds a step is about 0.13, so
    // black comes on the eighth frame. The timer starts at 1, so the first screen is set on the
    // first update and then fades in.
    fadeTimer = moveTowards(fadeTimer, darkening ? 1.0f : 0.0f, Time::deltaTime / fadeTime);
    setFadeOverlayAlpha(fadeTimer);
    if (fadeTimer != 1) return;
    // Taking the request out lets the next frame brighten again, unless a level is about to start.
    if (nextScreenIndex != NoScreen) setActiveScreen(std::exchange(nextScreenIndex, NoScreen));
    if (readyToStartGame) loadLevel(std::exchange(playLevelIndex, -1));
}

void Menu::setFadeOverlayAlpha(float alpha) {
    fadeOverlay->color.a = alpha;
    fadeOverlay->object().setActive(alpha != 0);
}

void Menu::setActiveScreen(int screenId) {
    // One screen at most is left on. A number without a screen, such as 8, turns them all off.
    for (int i = 0; i < ScreenCount; ++i) {
        if (screens[i]) screens[i]->setActive(i == screenId);
    }
}

NotesScreen* Menu::GetNotesScreen() const {
    return screens[Notes]->get<NotesScreen>();
}

void Menu::startLevel(int position) {
    // The position is also kept in Game, since loadLevel makes no use of its argument and goes to
    // the ads scene first.
    playLevelIndex = Game::currentSelectedLevel = position;
    StartGame();
}

void Menu::loadLevel(int) {
    LoadingStatic->setActive(true);
    Scenes::load(AdsScreen::sceneName);
}

void Menu::loadTreeScene() {
    Scenes::load(TreeLevelUi::sceneName);
}

void Menu::goBackSuitcase() {
    MenuSecret::goBackSignal = BriefcaseSignal::goBackSignal = true;
}

// These values are static and outlive the Menu object, so a new scene does not reset them.
// addedQuill is the one flag here that goes back to true.
void Menu::forget() {
    didTitleFade = cameraAvailable = false;
    MenuSecret::SSShowText = MenuSecret::goBackSignal = BriefcaseSignal::goBackSignal = false;
    BriefcaseSignal::addedQuill = true;
    menuOpenedTimestamp = 0;
}

}  // namespace hx
