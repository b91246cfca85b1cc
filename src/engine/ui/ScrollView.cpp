/*
 * Moves a content rectangle behind a clipping window, by drag, by fling or to a position set in
 * code. Drag notices move the content at once and leave their offset for the late update, which
 * turns it into a velocity while the finger is down and lets the content glide on it afterwards.
 * The scroll position is not stored: travel() measures it anew from both rectangles before each
 * move.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Group.h"

namespace hx::ui {
namespace {

HX_COMPONENT("scrollView", ScrollView);

/// The share of its speed that a flung content keeps from step to step.
constexpr float glide = 0.95f;
/// How much of the finger's latest move counts toward the fling.
constexpr float responsiveness = 0.3f;
constexpr float restingSpeed = 2;

}  // namespace

Rect* ScrollView::content() const {
    return content_ ? content_.get() : Rect::of(object().require("Content"));
}

ScrollView::Travel ScrollView::travel() const {
    const Placement window = placementOf(&object());
    const Placement moved = placementOf(&content()->object());
    // A content 300 wide in a window 200 wide has a range of 100.
    return {moved.area.size() - window.area.size(), window.area.min - content()->localPosition() - moved.area.min};
}

Vec2 ScrollView::normalizedPosition() const {
    const auto [range, passed] = travel();
    // An axis with nothing hidden reads 0, which also avoids dividing by zero.
    return {range.x > 0 ? passed.x / range.x : 0, range.y > 0 ? passed.y / range.y : 0};
}

void ScrollView::setPosition(int axis, float position) {
    const auto [range, passed] = travel();
    // With 30 of 100 passed and 0.5 wanted, the content moves by 30 - 50 = -20.
    content()->anchoredPosition[axis] +=
        passed[axis] - std::max(range[axis], 0.0f) * (clamped ? clamp01(position) : position);
    velocity_[axis] = 0;
}

void ScrollView::moveContent(Vec2 offset) {
    const auto [range, passed] = travel();
    Vec2 wanted = passed - offset;
    // Content that is smaller than the window stays at its top left.
    if (clamped) wanted = glm::clamp(wanted, {0, std::min(range.y, 0.0f)}, {std::max(range.x, 0.0f), range.y});
    // A locked axis is multiplied by false, so it stays put.
    content()->anchoredPosition += (passed - wanted) * Vec2(horizontal, vertical);
}

void ScrollView::onBeginDrag(const Pointer&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::onDrag(const Pointer& pointer) {
    draggedThisStep_ = inverse(placementOf(&object()).axes) * pointer.delta;
    moveContent(draggedThisStep_);
}

void ScrollView::onEndDrag(const Pointer&) {
    dragging_ = false;
}

void ScrollView::read(const Data& data) {
    data.read("horizontal", horizontal);
    data.read("vertical", vertical);
    data.read("clamped", clamped);
    data.read("inertia", inertia);
}

void ScrollView::onAwake() {
    if (!object().get<Clip>()) object().add<Clip>();
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::onLateUpdate() {
    // Taken and zeroed, so that a finger held still slows the fling: 100, 70, 49.
    const Vec2 dragged = std::exchange(draggedThisStep_, Vec2());
    if (dragging_) {
        if (inertia) velocity_ = lerp(velocity_, dragged / Time::deltaTime, responsiveness);
    } else if (length(velocity_) > restingSpeed) {
        moveContent(velocity_ * Time::deltaTime);
        velocity_ *= glide;
    }
}

}  // namespace hx::ui
