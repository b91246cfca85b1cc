#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/Audio.h"
#include "game/Declarations.h"
#include "game/SetupState.h"
#include "network/TableSettings.h"

namespace hx {

class ColliderScreenBlocker;

/// The difference between a puzzle in its room and one that stands on a real table.
struct GameAr {
    static constexpr float cageArScale = 0.25f;

    /// The opt-in switch, `--table` or the setting `table`: the puzzle stands on a simulated table, and two games find
    /// each other over the network. Off, the platform has neither AR nor a partner. It is the setting itself, which the
    /// session client reads too.
    static inline bool& table = TableSettings::current.table;

    /// Levels get drags and taps only once this is `SetupDone`.
    static inline SetupState currentSetupState2 = SetupState::LookingForLocation;
    /// Where the stand meets the real surface, and how high it is. Kept from level to level once `cageFloorSet`.
    static inline Vec3 cageFloorPosition{0};
    static inline Quat cageFloorRotation{1, 0, 0, 0};
    static inline float cageFloorHeight = 0;
    static inline bool cageFloorSet = false;
    static inline Quat cageLastRotation{1, 0, 0, 0};
    static inline SoundId arCageDragId;
    /// Whether the AR session ran when the application was paused.
    static inline bool lastARState = false;
    static inline Ref<SceneObject> arModeParticles;
    static inline Ref<SceneObject> arModeDebugPlane;
    /// The scenery, which makes way for the real room.
    static inline Ref<SceneObject> currentEnvironment;

    SetupState oldSetupState = SetupState::None;
    Vec3 originalCagePosition{0};
    Vec3 originalCageScale{1};
    Ref<SceneObject> normalLight;
    Ref<SceneObject> arLight;
    std::vector<Ref<SceneObject>> toDisableInAR;
    Ref<SceneObject> placeCageScreenRefrence;
    Ref<ColliderScreenBlocker> colliderScreenBlocker;

    static bool isNormalMode();
    static bool isArMode();
    static void pauseEvent(bool paused);
    /// Raises the stand to `newHeight` (0 to 1.5) and the box on it; `silent` keeps the drag sound off.
    static void changeStandHeight(float newHeight, bool silent);
    /// Applies the saved mode to a level's scene.
    void syncArMode();
    /// `transition` is the state in the frame in which it is entered, and `None` otherwise.
    void handleARStateMachine(SetupState state, SetupState transition);

protected:
    void findArObjects();
    void chooseMode(int levelIndex);
    void switchLights();
    void showBackground();
    void stepArSetup();
    static void forgetPlacement();

    std::vector<std::string> namesToDisableInAR;
};

}  // namespace hx
