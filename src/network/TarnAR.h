#pragma once

#include "engine/scene/Component.h"

namespace hx {

class Camera;

/// The gateway to the device's AR framework. No platform that the game runs on has one.
struct TarnAR {
    /// The AR session; null without support.
    static inline Ref<Component> session;

    static bool isSupported() { return session != nullptr; }
    static bool isCollaborationSupported() { return false; }
    /// Sender time of the newest stand height applied.
    static inline float lastHeightTimestamp = 0;
    /// Anchors that the partner has reported.
    static inline int anchorReceivedCount = 0;
    /// Set when the partner has stood its box.
    static inline float anchorPlaceTimer = -1;
    static inline int anchorPlaceCounter = 0;
    static constexpr float SIMULATED_ANCHOR_PLACE = 5;

    // These two drive the menu and the controller, and live with them in frontend/PackageDispatch.cpp.

    /// Acts on every package that the partner has sent, in the order of arrival. A package meant for another kind of
    /// scene than the running one is dropped: element data and placement steps belong to a two-player level, the start
    /// of a level to the menu.
    static void pollPackages();
    /// Once a frame in AR mode: in a two-player level or the menu, steps the session and takes in what the partner
    /// sent.
    static void Update();
    static void Stop() {}
    static void toggleAR(bool value, Camera* camera);
};

}  // namespace hx
