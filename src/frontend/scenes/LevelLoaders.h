#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace hx {

/// The scene between two others. Whoever starts a level sets the campaign position and loads this one.
class AdsScreen : public Component {
public:
    static constexpr std::string_view sceneName = "Ads";

    Ref<SceneObject> loadScreen;
    Ref<SceneObject> errorScreen;

    /// A position without a scene leads to the menu.
    static void LoadNextLevel();
    /// Closes a level whose scene or assets turned out damaged: the loader comes back with its "Closed" ticket, which
    /// leads to the menu. False for the scenes that the game cannot go on without.
    static bool closeBrokenLevel(std::string_view scene, const std::exception& error);
    void ShowErrorScreen();
    void HideErrorScreen();

    void onAwake() override;
    void onStart() override;

private:
    /// The next start shows the ticket, and loads nothing.
    static inline bool levelWasBroken = false;
};

/// Loads the level of the campaign position on top of its own scene, which holds scenery that levels share.
class LoadCurrentLevelOnStart : public Component {
public:
    Ref<SceneObject> environment;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    std::string environmentName;
    int loadsAtStart = 0;
};

}  // namespace hx
