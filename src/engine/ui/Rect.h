#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Area.h"

namespace hx::ui {

/// Places an interface object in its parent's rectangle. Scale and the turn about z are the object's own; its local
/// position is not used. An object without a Rect fills its parent.
class Rect : public Component {
public:
    /// The object's Rect. One that fills the parent is added when it has none.
    static Rect* of(SceneObject* object);

    /// Shares of the parent's rectangle. Where they differ the rectangle stretches with the parent.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The share of its own rectangle about which it is placed, turned and scaled.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta;

    Vec2 size() const;
    void setSize(Vec2 size);
    /// Moves the bottom left and top right corners to these offsets from their anchors.
    void setOffsets(Vec2 min, Vec2 max);

    /// From the parent's pivot to this one.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    /// Of the pivot, in pixels.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 pixels);
    /// Of the middle, in pixels.
    Vec2 screenCenter() const;

    /// Counter-clockwise, in -180..180.
    float angle() const;
    void setAngle(float angle);

    void read(const Data& data) override;
};

/// A component that lives on an interface object.
class Widget : public Component {
public:
    Rect& rect() const { return *Rect::of(&object()); }
};

/// Always up to date, for inactive objects too. Null stands for the screen.
Placement placementOf(const SceneObject* object);
/// The same where the parent's placement is at hand.
Placement placementOf(const SceneObject& object, const Placement& parent);
/// The pixels that the object's rectangle covers.
inline Area screenArea(const SceneObject* object) {
    return placementOf(object).screenBounds();
}

}  // namespace hx::ui
