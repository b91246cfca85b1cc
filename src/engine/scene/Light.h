#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

/// A source of light. A spot or a directional light shines along its object's z axis.
class Light : public Listed<Light> {
public:
    enum class Type { Point, Spot, Directional };

    void read(const Data& data) override;

    Type type = Type::Point;
    Color color{1};
    float intensity = 1;
    float range = 10;
    /// The whole opening of the cone, in degrees.
    float spotAngle = 45;
    bool shadows = false;
};

}  // namespace hx
