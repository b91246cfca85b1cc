#pragma once

#include "engine/core/Ref.h"
#include "framework/SaveTypes.h"

namespace hx {

class SceneObject;

/// The mist, lights and table around the box: their pack colours, quality and placement.
struct BoxLook {
    static inline Ref<SceneObject> skyboxGO;

    static void PackColorsInit();
    /// Switches the room's fine mist layers, in any scene, and the box's shadows once the box rules are initialised.
    static void SetQualityLevel(GraphicsQualityLevel qualityLevel);
    /// Brings the room's effects to where the box stands, and to its size.
    static void ARInit();
    /// Centres the skybox on the camera.
    static void ARUpdate();
    /// Shows the mist in Normal mode only, and turns the flat light beam to the camera.
    static void LookUpdate();
};

}  // namespace hx
