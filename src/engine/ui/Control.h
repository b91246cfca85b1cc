#pragma once

#include "engine/ui/Actions.h"
#include "engine/ui/Rect.h"

namespace hx::ui {

/// A finger on the interface, in screen pixels.
struct Pointer {
    Vec2 position;
    /// Since the notice before; for the first drag notice, since the press.
    Vec2 delta;
};

/// A second base for a component that wants drags. They go to the nearest object at or above the one that was pressed
/// which has such components running.
class DragHandler {
public:
    virtual void onBeginDrag(const Pointer&) {}
    /// Only in steps in which the finger moved.
    virtual void onDrag(const Pointer&) {}
    virtual void onEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Something to press. It takes the touches in its rectangle and those that stop at the objects below it.
class Control : public Widget {
public:
    bool interactable = true;
    /// Whether it darkens and shrinks while it is held.
    bool sinks = false;

    /// Running, interactable, and in no group that is not.
    bool isUsable() const;
    /// A finger that came down on it is still there.
    bool isHeld() const;
    /// A mouse rests over it.
    bool isHovered() const;

    virtual void onPress(const Pointer&) {}
    /// The finger lifted where it came down.
    virtual void onTap() {}
    virtual const Event& event() const = 0;

    void read(const Data& data) override;
};

}  // namespace hx::ui
