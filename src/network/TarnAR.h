#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "network/ArFramework.h"

namespace hx {

class Camera;

/// The gateway to the device's AR framework: the components round the scene camera, ray casts against the surfaces
/// that it has found, and the anchors of a shared session. Without the `table` switch no platform that the game runs
/// on has one, and this reports no support.
struct TarnAR {
    /// An anchor that the partner's device places stands after this many seconds.
    static constexpr float SIMULATED_ANCHOR_PLACE = 5;
    /// Hits on a found surface within its outline, and feature points.
    static constexpr int defaultRaycastTargets = ar::PlaneWithinPolygon | ar::FeaturePoint;

    using ReferencePointHandler = std::function<void(const ar::Changes<ar::ReferencePoint>&)>;

    /// The framework's session, found by `Init`; null while there is none.
    static inline Ref<Component> session;
    static inline Ref<ar::ReferencePointManager> referencePointManager;
    static inline Ref<ar::ParticipantManager> participantManager;
    static inline Ref<ar::RaycastManager> raycastManager;
    static inline Ref<ar::PlaneManager> planeManager;
    /// The kinds that `RaycastScreenSpace` hits, as `ar::Trackable` flags.
    static inline int raycastTargets = defaultRaycastTargets;
    /// The saved game mode is AR; the controller keeps it up.
    static inline bool arMode = false;
    static inline bool participantJoined = false;
    /// Of the nearest hit of the last ray cast that hit anything.
    static inline float debugHitLastDistance = 0;
    /// Anchors that the partner has confirmed.
    static inline int anchorReceivedCount = 0;
    /// The sender's time of the newest stand height taken from the partner.
    static inline float lastHeightTimestamp = 0;
    /// Seconds until the anchor that the partner placed stands here; -1 when none is coming.
    static inline float anchorPlaceTimer = -1;
    static inline int anchorPlaceCounter = 0;
    /// The level starts again because the partner came back: what the partner sends waits for the new start.
    static inline bool restartingForPartner = false;
    /// The partner came back while this device was in a two-player level: once this device leads again, it starts the
    /// level on the partner's too, whose menu takes it as on a start from the menu.
    static inline bool partnerToBring = false;

    /// Finds the framework round the camera and switches it on. `referencePoints` hears of anchors; a two-player
    /// level also opens the session with the partner.
    static void Init(Camera& camera, bool twoPlayerLevel, ReferencePointHandler referencePoints);
    static void toggleAR(bool value, Camera* camera);
    static void TrackPlanes();
    static void StopTrackingPlanes();
    /// From a point on the screen in pixels; false, leaving the outputs alone, when it hits nothing at least 0.5 away.
    static bool RaycastScreenSpace(Vec2 position, Vec3& positionOut, Quat& rotationOut);
    /// The debug overlay's buttons, one for each kind that ray casts may hit; a press on one switches its kind.
    struct DebugButton {
        Vec2 position;
        Vec2 size;
        std::string_view label;
        int kind = 0;
    };
    static std::vector<DebugButton> debugButtons();
    static void drawDebug(bool menuScene);
    static void Stop();
    static bool isSupported();
    static bool isCollaborationSupported();
    // These two drive the menu and the controller, and live with them in frontend/PackageDispatch.cpp.

    /// Acts on every package that the partner has sent, in the order of arrival. A package meant for another kind of
    /// scene than the running one is dropped: element data and placement steps belong to a two-player level, the start
    /// of a level to the menu.
    static void pollPackages();
    /// Once a frame in AR mode: in a two-player level or the menu, steps the session and takes in what the partner
    /// sent, and then the shared session's participants and anchor.
    static void Update();
    /// In a two-player level: tells the framework whether the partner is there, and counts down the anchor that the
    /// partner's shared session places, placing it when the time is up.
    static void stepSharedSession(float seconds);
    /// Back to the state of a new process.
    static void forget();

private:
    static inline int referencePointSubscription = 0;
    static inline int participantSubscription = 0;
};

}  // namespace hx
