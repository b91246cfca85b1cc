#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A lever whose lamp lights on some of its stops. A button clears the stop that the lever is on; solved when no
/// live one is left.
class LiveStops : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> lever, lamp;
        SpringButton::Setup button;
        /// For every stop, 1 if it is live.
        Table<int> live;
    };

    explicit LiveStops(Setup setup);
    PuzzleState process();

private:
    int countLive() const;

    Setup setup;
    SpringButton button;
    const int total;
};

}  // namespace hx
