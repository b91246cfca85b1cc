#pragma once

#include "engine/scene/Component.h"
#include "game/Declarations.h"

namespace hx {

/// On the scene camera: has it draw into a target that is smaller than a large screen.
class CustomSizeRenderTarget : public Component {
public:
    /// The camera's pixels are the screen's times this. -1 until the first of these components wakes.
    static inline float screenPercentage = -1;

    Ref<Camera> targetCamera;

    /// The same at every level: at most 1280 pixels along the longer side, but at least half the screen.
    static float screenScaleForQualityLevel(int qualityLevel);

    void onAwake() override;
    void onUpdate() override;
    /// The renderer makes the target anew when the size that this asks for differs from the one it has.
    void syncSize();
};

}  // namespace hx
