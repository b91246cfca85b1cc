#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A crank that every one-finger drag winds, whatever the drag began on, and that runs to its nearer end when let go.
/// At its end the camera draws back, the lid opens and a figure pops out of the box, to bounce once a second for as
/// long as the scene lasts. That happens once; the crank still turns afterwards.
class PopUpFigure : Mechanic {
public:
    struct Setup {
        Ref<Element> crank, lid, overview;
        /// Its clip 0 is the pop, clip 1 the bounce.
        Ref<Element> figure;
    };

    explicit PopUpFigure(Setup setup);
    void process();

private:
    const Setup setup;
};

}  // namespace hx
