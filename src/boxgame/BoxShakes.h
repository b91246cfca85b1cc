#pragma once

namespace hx {

struct Element;

/// Something inside the box wants out.
struct BoxShakes {
    /// The least time between two shakes, in seconds.
    static constexpr float BOX_SHAKE_ANIMATION_DURATION = 2;

    static inline float lastBoxShakePlayTime = 0;
    /// Seconds of play until the next shake.
    static inline float boxShakeTimer = 0;

    static void BoxShakeInit();
    static void BoxShakeUpdate(Element* top, Element* box);
    /// Plays one shake, unless the last one is still running.
    static void RandomShakePlay(Element* box, Element* top);
    /// Rattles the box for three seconds, starting in one.
    static void EpilogueBoxShake();
};

}  // namespace hx
