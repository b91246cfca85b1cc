#pragma once

#include "engine/core/Ref.h"
#include "game/Declarations.h"

namespace hx {

class FpsDisplay;

/// The developers' panel, which only `--debug` offers. The box rules act on its flags.
struct GameDebug {
    static inline bool clownPlayToggle = false;
    static inline bool endingToggle = false;
    static inline bool stopTimeFlag = false;
    static inline bool showTimeFlag = false;
    static inline bool showSceneNameFlag = false;
    /// Leaves the field of view alone.
    static inline bool VELDAN_MODE = false;
    /// Called at the end of every frame of the scene in which it is set.
    static inline void (*debugGUIDraw)() = nullptr;

    Ref<SceneObject> debugPanel;
    Ref<ui::Text> timeStoppedText;
    Ref<ui::Text> sceneNameText;
    Ref<ui::Text> timeLeftText;
    Ref<ui::Text> timeToComplete;
    Ref<ui::Text> sanityText;
    Ref<ui::Text> debugOverlayText;
    Ref<FpsDisplay> fpsDisplay;

    void ButtonClickDebugToggle();
    static void ButtonClickRestart();
    static void ButtonClickLevelSelect();
    static void ButtonClickNextLevel();
    void ButtonClickClownPlay();
    void ButtonClickEnding();
    void ButtonClickStopTimeToggle();
    static void ButtonClickShowTimeToggle() { showTimeFlag = !showTimeFlag; }
    void ButtonClickSceneNameToggle();
    void ButtonClickSolveAllJigsawPuzzles();

protected:
    void findDebugTools(SceneObject& canvas);
    static void forgetDebugFlags();
};

}  // namespace hx
