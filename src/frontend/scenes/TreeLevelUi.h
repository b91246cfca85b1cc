#pragma once

#include "engine/ui/Image.h"

namespace hx {

/// The interface of the tree scene.
class TreeLevelUi : public Component {
public:
    static constexpr std::string_view sceneName = "Level0";

    Ref<SceneObject> winScreen;
    /// Whether the win screen is shown.
    bool GameComplete = false;

    static void BackToMenu();

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;
};

/// A spot of light that widens until it has taken the whole screen.
class PrologueFade : public Component {
public:
    Ref<ui::Image> centerSpot;
    Ref<ui::Image> background;
    /// Canvas units a second.
    float scaleSpeed = 10000;
    bool isFading = false;

    void startFade();
    bool isFaded() const;

    void read(const Data& data) override;
    void onAwake() override;
    void onUpdate() override;
};

}  // namespace hx
