#pragma once

#include <string_view>

namespace hx {

/// The platform's request for the camera.
struct iOSCameraPermission {
    /// Asks for the camera. In the next step the answer goes to the operation of that name on the object of that name:
    /// "true" when the camera may be used. Only the simulated table has a camera, and it is always granted; without it
    /// nothing answers.
    static void VerifyPermission(std::string_view objectName, std::string_view methodName);
};

}  // namespace hx
