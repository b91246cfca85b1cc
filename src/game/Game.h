#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"
#include "framework/InteractionEvent.h"
#include "framework/level/DragSounds.h"
#include "game/GameAr.h"
#include "game/GameCamera.h"
#include "game/GameDebug.h"
#include "game/GameElements.h"
#include "game/GameHintHooks.h"
#include "game/GameHud.h"
#include "game/GameInput.h"
#include "game/GameInventory.h"
#include "game/GameMusic.h"
#include "game/GamePickups.h"
#include "game/GameQuality.h"
#include "game/GameScreens.h"
#include "game/GameSpells.h"
#include "game/GameSync.h"
#include "game/LevelRegistry.h"

namespace hx {

/// The controller of a level or of the menu: it starts the scene and runs each frame, in a fixed order that puzzles
/// rely on. Each base holds one concern. Static state outlives the scene; the rest goes with it.
///
/// A scene gets one from the part `levelController` (assets/screens/level.yaml), in which it finds its objects by name.
class Game : public Component,
             public LevelRegistry,
             public GameInput,
             public GameCamera,
             public GameElements,
             public DragSounds,
             public GameMusic,
             public GameHud,
             public GameScreens,
             public GamePickups,
             public GameInventory,
             public GameSpells,
             public GameHintHooks,
             public GameQuality,
             public GameAr,
             public GameSync,
             public GameDebug {
public:
    /// Null in a scene without a controller.
    static inline Ref<Game> instance;
    static inline bool storeReviewRequested = false;

    /// The puzzle root.
    Ref<SceneObject> cage;
    Ref<SceneObject> canvas;
    /// The puzzle root's number less one; -1 when it has none.
    int levelIndex = -1;
    /// The face of running text, and the one that stands in for it in the fallback languages. Ours covers them all.
    ui::Face regularFont = ui::Face::Text;
    ui::Face fallbackFont = ui::Face::Text;

    void read(const Data& data) override;
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onFocus(bool focused) override { onPause(!focused); }
    void onPause(bool paused) override;
    void onDestroy() override;

    static bool isMenuScene();
    static bool isMenuScene(const Game& game);
    /// Passes an event to the level, if the scene has one.
    void sendEvent(InteractionEvent event) const;
    /// Input, events, camera and animation of one frame.
    FingerReport gameUpdate();
    /// Puts the static state back to that of a new process.
    static void forget();

private:
    void findObjects();
    void loadKeyframes();
    void startLevel();
    void requestStoreReview() const;
    /// From the touches to the Drag event, the orbit and the way back from a close-up.
    FingerReport followFinger();
    bool canPick() const;
    void updateHint(const FingerReport& finger);

    const LevelDelegates* level = nullptr;
    /// The scene whose keyframes are used, if not the active one's.
    std::string cageAnimation;
};

}  // namespace hx
