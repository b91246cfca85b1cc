/*
 * Waits out a delay, then lowers the beam's alpha in a straight line to 0 and disables itself.
 */
#include "frontend/behaviours/VolumetricLightFade.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LightBeam.h"

namespace hx {

HX_SCRIPT(VolumetricLightFade);

void VolumetricLightFade::read(const Data& data) {
    data.read("fadeDelay", fadeDelay);
    data.read("fadeTime", fadeTime);
}

void VolumetricLightFade::onUpdate() {
    if (fadeDelay > 0) {
        fadeDelay -= Time::deltaTime;
        return;
    }
    fadeTime -= Time::deltaTime;
    // Looked up in each step, and the time runs on without a beam. With 0.5 left of 2 seconds the
    // alpha is 0.25; a fade time of 0 goes straight to 0 without dividing.
    if (auto* beam = object().getInChildren<LightBeam>())
        beam->color.a = fadeTime > 0 ? clamp01(fadeTime / fadeStartTime_) : 0;
    if (fadeTime <= 0) setEnabled(false);
}

}  // namespace hx
