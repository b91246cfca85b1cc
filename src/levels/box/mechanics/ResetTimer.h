#pragma once

#include "engine/core/Time.h"

namespace hx {

/// A reset that waits a moment, so that the player sees the move that caused it.
class ResetTimer {
public:
    /// Replaces one that is pending. With no delay it falls due in the next frame.
    void start(float delay = 0) { resetTime = Time::now() + delay; }
    bool isPending() const { return resetTime != 0; }

    /// True once, on the first event after its time.
    bool fires() {
        if (!isPending() || Time::now() <= resetTime) return false;
        resetTime = 0;
        return true;
    }

private:
    float resetTime = 0;
};

}  // namespace hx
