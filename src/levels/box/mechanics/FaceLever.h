#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A lever that turns a set of tiles over: at its end it lets go of the finger and turns them all to their other face,
/// back at its start it turns them back. Labels for each face show while that face is up. The first tile stands for
/// all.
class FaceLever : Mechanic {
public:
    struct Setup {
        Ref<Element> lever;
        ElementList tiles;
        /// Shown while the tiles stand at their start, and while they do not.
        ElementList frontLabels, backLabels;
        float turnSpeed = 10;
    };

    explicit FaceLever(Setup setup) : setup(std::move(setup)) {}
    /// Once `locked` the lever is out of reach for good; the labels still follow the tiles.
    void process(bool locked);

private:
    const Setup setup;
};

}  // namespace hx
