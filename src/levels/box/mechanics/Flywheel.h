#pragma once

#include <optional>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A valve that is spun by hand and, once let go, runs on until friction stops it.
class Flywheel : Mechanic {
public:
    explicit Flywheel(Element* valve);

    /// On an Update event in which it runs by itself, answers how fast: in turns per second, either way round.
    std::optional<float> process();

private:
    void followFinger();

    const Ref<Element> valve;
    /// Turns per second, clockwise.
    float speed = 0;
};

}  // namespace hx
