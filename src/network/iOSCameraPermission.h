#pragma once

#include <string_view>

namespace hx {

struct iOSCameraPermission {
    /// Asks for the camera; the answer goes to that method of that object. No platform that the game runs on gives one.
    static void VerifyPermission(std::string_view /*objectName*/, std::string_view /*methodName*/) {}
};

}  // namespace hx
