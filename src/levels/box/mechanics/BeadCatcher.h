#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Beads that run down their paths once the catcher, a lever on a straight track, is held. Each must find the catcher
/// under it as it comes level with it, which takes it in; one that passes beside it sends all back to their starts
/// with the error sound, and the catcher must be taken up again. Won when the first bead ends its run.
class BeadCatcher : Mechanic {
public:
    struct Setup {
        ElementList beads;
        Ref<Element> catcher;
        /// Rides on the catcher, and is in while it is held.
        ButtonGroup button;
    };

    /// Of the catcher, in world units as the box stands at full size: a bead is level with it nearer than `band` in
    /// height, and taken in nearer than `reach` across.
    static constexpr float band = 0.13f;
    static constexpr float reach = 0.05f;
    /// The beads' clips run at this rate.
    static constexpr float runSpeed = 0.9f;

    explicit BeadCatcher(Setup setup);
    /// The progress counts thirteenths of the first bead's run, and jumps to the whole at its end.
    PuzzleState process();

private:
    void judgeBeads();
    void sendAllBack();

    const Setup setup;
};

}  // namespace hx
