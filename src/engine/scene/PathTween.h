#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace hx {

/// A prepared flight: a smooth curve through points, which an object follows at an even pace when told to.
class PathTween : public Component {
public:
    /// From where the mover stands. Ends any flight or other tween that it is in.
    void play();

    void read(const Data& data) override;

    std::vector<Vec3> points;  ///< In the space of the mover's parent.
    float duration = 1;
    Ease ease = Ease::Linear;
    bool facesAhead = false;
    /// Moves the parent instead of this object, so that one mover can have several paths as its children.
    bool movesParent = false;
};

}  // namespace hx
