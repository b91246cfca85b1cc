/*
 * Turns the touches of each step into press, tap and drag notices for one finger at a time. A
 * press remembers the control under the finger and, separately, the nearest object upwards that
 * takes drags; when a drag starts, a control on any other object loses its tap. update() drives
 * begin(), follow() and finish(), which share `press`; the last two need it to hold a value.
 */
#include "engine/ui/Touches.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"

namespace hx::ui {
namespace {

/// How far a finger may wander, as a share of the screen's height, before a press becomes a drag.
constexpr float dragThreshold = 0.008f;

struct Press {
    int finger = 0;
    Ref<Control> control;
    Ref<SceneObject> dragTarget;
    /// Where the finger was at the last notice.
    Vec2 position;
    // Must be true when the finger lifts for a tap to count.
    bool overControl = true;
    bool dragging = false;
};

std::optional<Press> press;
Ref<Control> hovered;

Control* controlAt(Vec2 pixel) {
    const SceneObject* hit = raycast(pixel);
    // A hit on a child, such as a label, counts for the control above it.
    Control* control = hit ? hit->getInParents<Control>() : nullptr;
    return control && control->isUsable() ? control : nullptr;
}

DragHandler* asDragHandler(Component& component) {
    return component.isRunning() ? dynamic_cast<DragHandler*>(&component) : nullptr;
}

// The innermost object wins, so a scroll view inside another takes the drag.
SceneObject* dragTargetFrom(SceneObject* object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (asDragHandler(*component)) return object;
        }
    }
    return nullptr;
}

void notify(void (DragHandler::*notice)(const Pointer&), const Pointer& pointer) {
    const SceneObject* target = press->dragTarget;
    // The size is asked for anew each time, since a handler may change the list.
    for (size_t i = 0; target && i < target->components().size(); ++i) {
        // A handler hears of the end even if it was switched off meanwhile, or it would wait for it for ever.
        Component& component = *target->components()[i];
        const bool isEnd = notice == &DragHandler::onEndDrag && component.enabled();
        if (auto* handler = isEnd ? dynamic_cast<DragHandler*>(&component) : asDragHandler(component)) {
            (handler->*notice)(pointer);
        }
    }
}

void begin(const Touch& touch) {
    SceneObject* hit = raycast(touch.position);
    if (!hit) return;
    press = {.finger = touch.id,
             .control = controlAt(touch.position),
             .dragTarget = dragTargetFrom(hit),
             .position = touch.position};
    if (press->control) press->control->onPress({touch.position, {}});
}

void follow(Vec2 position) {
    // Until a drag begins, `position` stays where the finger came down, so slow wandering adds up.
    // On a screen 1000 pixels high the drag starts beyond 8, and its first notice covers the whole
    // way.
    const Pointer pointer{position, position - press->position};
    if (!press->dragging && press->dragTarget && length(pointer.delta) > dragThreshold * Screen::size().y) {
        press->dragging = true;
        if (press->control && &press->control->object() != press->dragTarget) press->control = nullptr;
        notify(&DragHandler::onBeginDrag, pointer);
    }
    if (press->dragging && pointer.delta != Vec2()) {
        press->position = position;
        notify(&DragHandler::onDrag, pointer);
    }
    // Tested anew each step: a finger that leaves the control and returns can still tap it.
    press->overControl = press->control && controlAt(position) == press->control;
}

void finish(bool lifted) {
    // Must come before the reset, because notify() reads the press.
    if (press->dragging) notify(&DragHandler::onEndDrag, {press->position, {}});
    Control* tapped = lifted && press->overControl ? press->control.get() : nullptr;
    // Reset before the tap is dealt, so that whatever the tap sets off finds no press under way.
    press.reset();
    if (tapped) tapped->onTap();
}

}  // namespace

void Touches::update() {
    const std::optional<Vec2> mouse = Input::touchCount() == 0 ? Input::hoverPosition : std::nullopt;
    hovered = mouse ? controlAt(*mouse) : nullptr;
    const Touch* touch = Input::touchCount() == 1 ? &Input::touches().front() : nullptr;
    if (press && (!touch || touch->id != press->finger || touch->phase == TouchPhase::Cancelled)) finish(false);
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) return begin(*touch);
    // A finger left over from a press that was called off is ignored until it comes down again.
    if (!press) return;
    follow(touch->position);
    if (touch->phase == TouchPhase::Ended) finish(true);
}

void Touches::clear() {
    // Drops the press without an end notice or a tap.
    press.reset();
    hovered = nullptr;
}

const Control* Touches::hoveredControl() {
    return hovered.get();
}

const Control* Touches::heldControl() {
    return press && press->overControl ? press->control.get() : nullptr;
}

}  // namespace hx::ui
