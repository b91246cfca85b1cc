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
    /// Handles what the partner sent; without a transport that is nothing.
    static void pollPackages() {}
    /// Once a frame in AR mode: takes in what the partner sent.
    static void Update();
    static void Stop() {}
    static void toggleAR(bool value, Camera* camera);
};

}  // namespace hx
