#pragma once

#include "engine/scene/Component.h"

namespace hx {

/// Offers the recorded solution of the puzzle in view, and leaves only its back button up while that plays.
class hintAdScreen : public Component {
public:
    void PlayHint();
    /// Stops a running hint and closes the screen.
    void Back();
};

}  // namespace hx
