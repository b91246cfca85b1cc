/*
 * Starts tweens on the opacity, colour and position of interface components. Each function hands
 * Tween::field() the component and one of its fields, so the component must not be null.
 */
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"

// Each tween belongs to the component that it changes: `Tween::kill(group)` ends a fade.

namespace hx::ui {

inline void fade(Group* group, float alpha, float duration, TweenOptions options = {}) {
    Tween::field(group, group->alpha, alpha, duration, std::move(options));
}
// Changes only the alpha and leaves the other channels alone.
inline void fade(Graphic* graphic, float alpha, float duration, TweenOptions options = {}) {
    Tween::field(graphic, graphic->color.a, alpha, duration, std::move(options));
}
// Includes the alpha, so it competes with a fade of the same graphic.
inline void tint(Graphic* graphic, Color color, float duration, TweenOptions options = {}) {
    Tween::field(graphic, graphic->color, color, duration, std::move(options));
}
inline void move(Rect* rect, Vec2 anchoredPosition, float duration, TweenOptions options = {}) {
    Tween::field(rect, rect->anchoredPosition, anchoredPosition, duration, std::move(options));
}
// Leaves x free for others to change meanwhile.
inline void moveY(Rect* rect, float anchoredY, float duration, TweenOptions options = {}) {
    Tween::field(rect, rect->anchoredPosition.y, anchoredY, duration, std::move(options));
}

}  // namespace hx::ui
