#pragma once

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "frontend/menu/MenuDebug.h"
#include "frontend/menu/MenuModes.h"
#include "frontend/menu/MenuPacks.h"
#include "frontend/menu/MenuSettings.h"
#include "game/LevelRegistry.h"

namespace hx {

class NotesScreen;
class ParticleSystem;

/// The screens that lie over the menu's box, and the black overlay behind which they change. Each base holds one
/// concern. It finds its objects by name in the part `menu` (assets/screens/menu.yaml).
class Menu : public Component, public MenuPacks, public MenuModes, public MenuSettings, public MenuDebug {
public:
    /// Buttons name these by number.
    enum ScreenId {
        NoScreen = -1,
        Start,
        LevelSelect,
        ModeChoice,
        Options,
        Settings,
        MoreGames,
        Credits,
        NoCamera,
        Notes = 9,
        CrossPromo,
        RateNow,
        ScreenCount
    };

    static constexpr std::string_view MENU_SCENE_NAME = LevelRegistry::MenuSceneName;
    /// Null in any other scene.
    static inline Ref<Menu> instance;
    /// The title fades in once in a process.
    static inline bool didTitleFade = false;

    /// Seconds from clear to black.
    float fadeTime = 0.25f;
    /// Null at the number that has no screen.
    std::array<Ref<SceneObject>, ScreenCount> screens;
    Ref<SceneObject> startScreen;
    /// Shown by the menu box while the camera is near it, like the second of the two backgrounds.
    Ref<SceneObject> suitcaseScreen;
    Ref<ui::Image> backgroundGrunge;
    Ref<ui::Image> backgroundGrunge2;

    int nextScreenIndex = NoScreen;
    int playLevelIndex = -1;
    /// Once set it stays, and the overlay stays black until the scene is gone.
    bool readyToStartGame = false;

    /// The screen changes once the overlay is black. A later request replaces an earlier one.
    void FadeToScreen(int screenId) { nextScreenIndex = screenId; }
    void setActiveScreen(int screenId);
    void setFadeOverlayAlpha(float alpha);
    /// For dialogs, which come and go without a fade.
    void show(std::string_view name) { object().require(name)->setActive(true); }
    void hide(std::string_view name) { object().require(name)->setActive(false); }
    NotesScreen* GetNotesScreen() const;

    /// Starts the level of the campaign position, after the fade.
    void StartGame() { readyToStartGame = true; }
    void startLevel(int position);
    void loadLevel(int levelIndex);
    static void loadTreeScene();
    static void goBackSuitcase();

    void read(const Data& data) override;
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    /// Back to the state of a new process.
    static void forget();

private:
    void fadeTitleIn();
    void chooseFirstScreen();
    void celebrateFind();
    void quitOnBackKey() const;
    void stepBackOnPinch() const;
    void fadeAndSwitch();

    Ref<ui::Image> fadeOverlay;
    Ref<SceneObject> LoadingStatic;
    /// The overlay's opacity.
    float fadeTimer = 1;
};

}  // namespace hx
