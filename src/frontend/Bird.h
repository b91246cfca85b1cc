#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// A creature that decorates a level and leaves when it is finished.
class Bird : public Component {
public:
    bool flewAway = false;

    void FlyAway() { flewAway = true; }
};

}  // namespace hx
