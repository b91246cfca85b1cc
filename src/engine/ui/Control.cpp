/*
 * Answers whether a control can be used, from its own flags and the groups above it, and asks
 * Touches whether it is held or hovered.
 */
#include "engine/ui/Control.h"

#include "engine/core/Data.h"
#include "engine/ui/Group.h"
#include "engine/ui/Touches.h"

namespace hx::ui {

bool Control::isUsable() const {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const auto* group = above->get<Group>();
        // One enabled group that is not interactable, on the object itself or at any height above,
        // is enough to block the control.
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable && isRunning();
}

bool Control::isHeld() const {
    return Touches::heldControl() == this;
}

bool Control::isHovered() const {
    return Touches::hoveredControl() == this;
}

void Control::read(const Data& data) {
    data.read("interactable", interactable);
    data.read("sinks", sinks);
}

}  // namespace hx::ui
