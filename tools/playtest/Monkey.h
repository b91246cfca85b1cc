#pragma once

#include "engine/core/Random.h"
#include "playtest/Finger.h"

namespace hx {

/// Does at random all that fingers, the back key and a window's edge can do, and favours what can be touched.
class Monkey : private Finger {
public:
    Monkey(Playthrough& played, uint64_t seed) : Finger(played), random_(seed) {}

    /// One gesture, which ends with no finger down.
    void act();

private:
    Vec2 anyPixel();
    Vec2 pixelOnElement();
    Vec2 pixelOnWidget();
    void wander(int strokes);
    void useSecondFinger();
    void resize();

    Random random_;
};

/// Throws PlayFailure when a pose or an element's `current` is not a finite number.
void checkNumbers();

}  // namespace hx
