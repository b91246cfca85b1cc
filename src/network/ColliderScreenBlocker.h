#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Under the puzzle root: covers the screen, and stops touches while it does.
class ColliderScreenBlocker : public Component {
public:
    /// How far the cover has faded in.
    float timer = 0;

    bool isBlocking() const { return timer != 0; }
};

}  // namespace hx
