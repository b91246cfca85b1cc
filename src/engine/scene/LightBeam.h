#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

/// `beam` in a scene file: a visible cone of light along its object's z axis. Changes show in the next frame.
class LightBeam : public Listed<LightBeam> {
public:
    void read(const Data& data) override;

    /// Its alpha dims the beam as `opacity` does.
    Color color = rgb(0xffdfae);
    float opacity = 0.25f;
    float length = 4;
    /// The whole opening of the cone, in degrees.
    float angle = 35;
    float startRadius = 0.08f;
};

}  // namespace hx
