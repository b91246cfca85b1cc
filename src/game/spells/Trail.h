#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

class ParticleSystem;

/// The points that a wand has passed, shown by the particles of the child "Emitter".
class Trail : public Component {
public:
    Ref<ParticleSystem> particles;
    int particlesPerSegment = 3;
    /// In the drawer's space.
    std::vector<Vec3> points;

    void MoveTo(Vec3 point, bool draw);
    std::vector<Vec2> GetPointsOnPlane() const;
    bool isEmpty() const { return points.empty(); }
    /// Ends the trail with a burst.
    void Destroy();

    void read(const Data& data) override;
    void onAwake() override;
};

}  // namespace hx
