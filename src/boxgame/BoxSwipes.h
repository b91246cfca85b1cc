#pragma once

#include "engine/math/Math.h"

namespace hx {

/// Turns a press and its release into a swipe in one of four directions.
struct BoxSwipes {
    /// A release further than this many pixels from its press is a swipe.
    static constexpr float swipeMinDist = 20;

    static inline bool swipeUp = false;
    static inline bool swipeDown = false;
    static inline bool swipeLeft = false;
    static inline bool swipeRight = false;
    /// Where the last press was, in pixels.
    static inline Vec2 inputPos{};

    /// True during one Update event after the release, unless a menu is open.
    static bool SwipeUp();
    static bool SwipeDown();
    static bool SwipeLeft();
    static bool SwipeRight();

    static void InputUpdate();
};

}  // namespace hx
