#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace hx {

/// Looks along its object's z axis.
class Camera : public Listed<Camera> {
public:
    enum class Clear { Skybox, SolidColor };

    /// The camera whose view is drawn: the running one that began to run last.
    static Camera* main() { return all().empty() ? nullptr : all().back(); }

    void read(const Data& data) override;

    /// The size in pixels of the target that this camera draws into. Screen points below are in these pixels.
    Vec2 pixelSize() const;
    Ray screenPointToRay(Vec2 point) const;
    /// The result's z is the depth in front of the camera.
    Vec3 worldToScreenPoint(Vec3 point) const;
    Vec3 screenToWorldPoint(Vec3 pointAndDepth) const;

    Mat4 viewMatrix() const;
    /// The camera's own, unless one has been set.
    Mat4 projectionMatrix() const;
    void setProjectionMatrix(const Mat4& matrix) { projectionOverride_ = matrix; }
    void resetProjectionMatrix() { projectionOverride_.reset(); }

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 40;
    /// The target's size as a share of the screen's.
    float renderScale = 1;
    Clear clear = Clear::Skybox;
    Color backgroundColor{0, 0, 0, 1};

private:
    std::optional<Mat4> projectionOverride_;
    /// Half the width and height of the view at a depth of 1.
    Vec2 halfExtent() const;
};

}  // namespace hx
