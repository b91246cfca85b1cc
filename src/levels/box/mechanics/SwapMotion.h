#pragma once

#include <optional>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// What one swap does besides the exchange.
struct SwapExtras {
    /// The first part makes this turn, about its own axes, on the way.
    std::optional<Quat> turn{};
    /// Seconds before it starts, which the speed divides as well.
    float wait = 0;
    /// The part whose drag sound follows the slide, if not the first: one that rides on it.
    Ref<Element> sounds{};
};

/// Two parts of one panel changing places. They may have no timeline.
class SwapMotion : Mechanic {
public:
    struct Setup {
        /// A swap takes 1.1 seconds divided by this.
        float speed = 2;
        /// How far out the first and the second part swing to pass each other.
        float firstLift = 0, secondLift = 0;
        /// The first part makes its drag sound on the way.
        bool scrapes = false;
    };

    explicit SwapMotion(Setup given) : setup(given) {}

    void begin(Element* first, Element* second, const SwapExtras& extras = {});
    bool isRunning() const { return swapElem1 != nullptr; }
    /// Moves on Update events only.
    void process();

private:
    const Setup setup;
    Ref<Element> swapElem1, swapElem2, sounding;
    Vec3 swapElemDestPos1, swapElemDestPos2;
    Quat swapElemDestRot1;
    std::optional<Quat> swapElemDestRot2;
    float swapTime = 0;
};

}  // namespace hx
