#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/SaveTypes.h"
#include "game/Declarations.h"

namespace hx {

class PostProcessVolume;

/// The player's choice of graphics quality.
struct GameQuality {
    /// One for each quality level.
    std::vector<Ref<PostProcessVolume>> postProcessVolumes;
    Ref<SceneObject> qualityButton;
    /// What the room lights and draws above Low, and at High alone. A scene may have neither.
    Ref<SceneObject> aboveLow, highOnly;
    /// What a quality level does to the room's mist and the box's lights, which the box rules hand in.
    static inline void (*applyToRoom)(GraphicsQualityLevel level) = nullptr;

    /// The saved level, brought into range.
    static GraphicsQualityLevel savedQualityLevel();
    /// Saves the level without applying it.
    static void SetQualityLevel(GraphicsQualityLevel level);
    void CycleGraphicsQualityLevel();
    void applyGraphicsQualityLevel();
    static bool isLowQualityDevice();

protected:
    void findQualityObjects(SceneObject& controller);
};

}  // namespace hx
