#pragma once

#include <optional>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A valve that is spun by hand and, once let go, runs on until friction stops it.
class Flywheel : Mechanic {
public:
    /// On every step of the drag its speed becomes `grip` × (the finger's speed + the speed it had): at 0.5 it comes to
    /// turn as fast as the finger, and with less it keeps only grip / (1 - grip) of that.
    explicit Flywheel(Element* valve, float grip = 0.5f);

    /// On an Update event in which it runs by itself, answers how fast: in turns per second, either way round.
    std::optional<float> process();

private:
    void followFinger();

    const Ref<Element> valve;
    const float grip;
    /// Turns per second, clockwise.
    float speed = 0;
};

}  // namespace hx
