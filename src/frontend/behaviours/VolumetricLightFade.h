#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Fades out the light beam on or below its object, once.
class VolumetricLightFade : public Component {
public:
    float fadeDelay = 0;
    float fadeTime = 1;

    void read(const Data& data) override;
    void onStart() override { fadeStartTime_ = fadeTime; }
    void onUpdate() override;

private:
    float fadeStartTime_ = 0;
};

}  // namespace hx
