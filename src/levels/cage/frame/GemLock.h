#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// A lever, wheel or door that frees a gem. Let go beyond its limit, it finishes its travel by itself and stays there.
struct GemLock {
    Ref<Element> control;
    Ref<Element> gem;
    Ref<Element> door = {};  ///< Follows the control, when that is not the door itself.
    float limit = 0.5f;

    /// For a control that the level has dragged in its own way. True in the event that frees the gem.
    bool process() const {
        if (door) door->current = control->current;
        if (!LevelBase::animateToEnd(control, limit)) return false;
        gem->usable = true;
        return true;
    }

    bool processLever() const {
        LevelBase::dragLinear(control);
        return process();
    }

    /// For a wheel or a hinged door that is seen edge-on; the axis is a world direction.
    bool processWheel(Vec3 axis, const RotateFacingOptions& options = {.radius = 0.05f}) const {
        LevelBase::rotateFacing(control, axis, options);
        return process();
    }
};

}  // namespace hx
