/*
 * Derives the view and projection matrices from a camera's settings and its object's pose, and
 * converts between screen pixels and world space. The conversions work from the field of view, not
 * from a projection set by hand.
 */
#include "engine/scene/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

void Camera::read(const Data& data) {
    data.read("fieldOfView", fieldOfView);
    data.read("near", nearClip);
    data.read("far", farClip);
    data.read("clear", clear, {"skybox", "color"});
    data.read("background", backgroundColor);
}

Vec2 Camera::pixelSize() const {
    return Screen::size() * renderScale;
}

Vec2 Camera::halfExtent() const {
    // For 90 degrees and an aspect of 2 this is (2, 1).
    return Vec2(Screen::aspect(), 1) * std::tan(radians(fieldOfView) / 2);
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Maps pixels to -1..1 across the view, so the middle of the target looks straight along z.
    const Vec3 direction((point / pixelSize() * 2.0f - 1.0f) * halfExtent(), 1);
    return {object().position(), normalized(object().rotation() * direction)};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 seen = inverse(object().rotation()) * (point - object().position());
    // A point level with the camera has no projection. One behind it gets a negative z.
    if (seen.z == 0) return {};
    return {(Vec2(seen) / seen.z / halfExtent() + 1.0f) / 2.0f * pixelSize(), seen.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 pointAndDepth) const {
    const Ray ray = screenPointToRay(pointAndDepth);
    // Depth is measured along the forward axis, not the ray: with a dot of 0.5, a depth of 3 lies
    // 6 along the ray.
    return ray.at(pointAndDepth.z / dot(ray.direction, object().forward()));
}

Mat4 Camera::viewMatrix() const {
    return inverse(composeMatrix(object().position(), object().rotation(), Vec3(1)));
}

Mat4 Camera::projectionMatrix() const {
    if (projectionOverride_) return *projectionOverride_;
    return glm::perspective(radians(fieldOfView), Screen::aspect(), nearClip, farClip);
}

HX_COMPONENT("camera", Camera);

}  // namespace hx
