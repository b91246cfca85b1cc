#pragma once

#include <optional>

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

namespace ar {
struct ReferencePoint;
template <class T>
struct Changes;
}  // namespace ar

/// The difference between a puzzle in its room and one that stands on a real table: the placement, from looking for
/// a surface to the stand's height, and the stand itself.
struct GameAr {
    static constexpr float cageArScale = 0.25f;
    static constexpr float lowestStand = 0, highestStand = 1.5f;
    /// A change of height smaller than this leaves the stand's sound silent.
    static constexpr float standSoundThreshold = 0.01f;
    /// Seconds between two heights sent to the partner.
    static constexpr float standHeightPeriod = 0.05f;
    /// The scale of the table top under the box, and of the marker's, on a real table.
    static constexpr Vec3 tableTopArScale{0.7f, 0.7f, 1};

    /// The opt-in switch, `--table` or the setting `table`: the puzzle stands on a simulated table, and two games find
    /// each other over the network. Off, the platform has neither AR nor a partner. It is the setting itself, which the
    /// session client reads too.
    static inline bool& table = TableSettings::current.table;

    /// Levels get drags and taps only once this is `SetupDone`.
    static inline SetupState currentSetupState2 = SetupState::LookingForLocation;
    /// Where the stand meets the real surface, and how high the box stands on it. Kept from level to level once
    /// `cageFloorSet`.
    static inline Vec3 cageFloorPosition{0};
    static inline Quat cageFloorRotation{1, 0, 0, 0};
    static inline float cageFloorHeight = 0;
    static inline bool cageFloorSet = false;
    /// The box's turn towards the camera where the placement first ended.
    static inline Quat cageLastRotation{1, 0, 0, 0};
    static inline bool cageLastRotationSet = false;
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
    Ref<SceneObject> arModeRefreshButton;
    Ref<ColliderScreenBlocker> colliderScreenBlocker;
    /// Anchors placed for the partner.
    int anchorSentCount = 0;
    /// Seconds gathered since the last stand height sent.
    float rateLimitHeight = 0;
    Ref<SceneObject> cagePlaceMarker;
    Ref<SceneObject> cageStandTop;
    Ref<SceneObject> cageStandMid;
    Ref<SceneObject> cageStandBot;
    Ref<SceneObject> cageStandShadow;

    static bool isNormalMode();
    static bool isArMode();
    /// The level's fade screen is going to black.
    static bool isFadingToBlack();
    static void pauseEvent(bool paused);
    /// Applies the saved mode to a level's scene.
    void syncArMode();
    /// `transition` is the state in the frame in which it is entered, and `None` otherwise.
    void handleARStateMachine(SetupState state, SetupState transition);
    /// Raises or lowers the box on its stand, within 0 to 1.5; `silent` leaves the stand's sound alone.
    static void changeStandHeight(float newHeight, bool silent);
    /// Starts the placement again. The AR screen's refresh button calls it.
    void refreshAR();
    /// Stands the box at this floor pose and places the anchor that the partner waits for.
    static void replaceCagePosition(Vec3 position, Quat rotation);
    /// The highest point of the box that stands on the table, above its middle; nothing while none is drawn there.
    static std::optional<Vec3> topOfPlacedBox();
    /// What the framework reports of anchors.
    static void onReferencePointsChanged(const ar::Changes<ar::ReferencePoint>& changes);

protected:
    void findArObjects();
    void chooseMode(int levelIndex);
    void switchLights();
    void showBackground();
    void stepArSetup();
    static void forgetPlacement();

    std::vector<std::string> namesToDisableInAR;
    /// Scenery that makes way only for the simulated table's room.
    std::vector<std::string> namesToDisableOnTable;

private:
    void createStand();
    void destroyStand();
    void scaleTableTops();
    void showPlacement(bool box, bool stand, bool shadow, bool marker);
    void aimAtSurface();
    void moveStand();
    void enterSetupDone();
};

}  // namespace hx
