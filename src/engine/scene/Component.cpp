/*
 * Combines a component's own switch with its object's, and makes the wake, enable and disable
 * calls when the outcome changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace hx {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) refresh();
}

void Component::startRoutine(Routine routine) {
    Scheduler::addRoutine(*this, std::move(routine));
}

void Component::stopRoutines() {
    Scheduler::stopRoutines(*this);
}

void Component::refresh() {
    if (!object_->activeInHierarchy()) {
        // Disabling just the component leaves its routines running.
        stopRoutines();
    } else if (!std::exchange(awake_, true)) {
        onAwake();
    }
    // Waking may have changed either switch.
    const bool shouldRun = enabled_ && object_->activeInHierarchy();
    // Stored before the calls below, so a switch flipped inside them is compared with the new
    // state.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    setListed(shouldRun);
    if (!shouldRun) return onDisable();
    // Handed over once, however often it is switched on again.
    if (!std::exchange(scheduled_, true)) Scheduler::add(*this);
    onEnable();
}

}  // namespace hx
