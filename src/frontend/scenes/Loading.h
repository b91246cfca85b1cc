#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace hx {

/// The first scene: a bar that fills while the menu loads.
class Loading : public Component {
public:
    Ref<ui::Image> loadingBar;
    /// The black cover that opens on this scene and closes on it again.
    Ref<ui::Image> overlay;

    void onStart() override;
    void onUpdate() override;

private:
    std::shared_ptr<SceneLoad> asyncLoad;
    int64_t firstFrame = 0;
    float barProgress = 0;
    float fadeInVelocity = 0;
    float fadeOutVelocity = 0;
};

}  // namespace hx
