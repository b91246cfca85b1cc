#pragma once

namespace hx::ui {

class Control;

/// Deals a single finger's presses, taps and drags to the interface. A second finger calls them off.
struct Touches {
    /// The engine calls this in every step, before components update.
    static void update();
    static void clear();
    /// The control on which the finger came down, while it is over it.
    static const Control* heldControl();
    /// The usable control under a resting mouse, while no finger is down.
    static const Control* hoveredControl();
};

}  // namespace hx::ui
