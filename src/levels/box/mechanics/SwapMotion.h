#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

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

    void begin(Element* first, Element* second);
    bool isRunning() const { return swapElem1 != nullptr; }
    /// Moves on Update events only.
    void process();

private:
    const Setup setup;
    Ref<Element> swapElem1, swapElem2;
    Vec3 swapElemDestPos1, swapElemDestPos2;
    float swapTime = 0;
};

}  // namespace hx
