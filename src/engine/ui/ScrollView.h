#pragma once

#include "engine/ui/Control.h"

namespace hx::ui {

/// A window onto a larger content that the finger moves. Disabled, it still clips but takes no drags.
class ScrollView : public Widget, public DragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content stops at its edges.
    bool clamped = true;
    bool inertia = true;

    /// The child "Content" unless another was set.
    Rect* content() const;
    void setContent(Rect* content) { content_ = content; }

    /// 0 shows the content's left and bottom edges, 1 its right and top.
    Vec2 normalizedPosition() const;
    void setHorizontalPosition(float position) { setPosition(0, position); }
    void setVerticalPosition(float position) { setPosition(1, position); }

    void onBeginDrag(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onEndDrag(const Pointer& pointer) override;
    void read(const Data& data) override;
    void onAwake() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    /// How much of the content is hidden in all, and how much of that to the left and below.
    struct Travel {
        Vec2 range;
        Vec2 passed;
    };

    Travel travel() const;
    void setPosition(int axis, float position);
    void moveContent(Vec2 offset);

    Ref<Rect> content_;
    bool dragging_ = false;
    Vec2 draggedThisStep_;
    Vec2 velocity_;
};

}  // namespace hx::ui
