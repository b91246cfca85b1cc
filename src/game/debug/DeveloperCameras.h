#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

/// Flies with W, A, S, D, Q and E, and looks about while the right mouse button is held.
class CameraFly : public Component {
public:
    float baseSpeed = 1;
    float shiftSpeedMultiplyer = 2;
    float moveSmooth = 0.5f;
    float baseLookSpeed = 1;
    float ctrlLookSpeed = 0.25f;
    float baseLookSmooth = 0.25f;
    float altLookSmooth = 1;
    /// Applied in every frame in which the keypad's plus or minus is held.
    float speedPlusMinusMulti = 1.1f;
    float speedMultiplyer = 1;

    void read(const Data& data) override;
    void onEnable() override;
    void onUpdate() override;

private:
    void move();
    void look();

    /// Yaw and pitch: as wanted, and as smoothed.
    Vec2 flyModeLook{0};
    Vec2 flyGoalRotation{0};
    Vec2 flyLookVelocity{0};
    Vec3 flyGoalPosition{0};
    Vec3 flyMoveVelocity{0};
};

/// Keeps facing the object that its setting `target` names.
class CameraLookAt : public Component {
public:
    Ref<SceneObject> target;

    void read(const Data& data) override;
    void onAwake() override;
    void onUpdate() override;

private:
    std::string targetName;
};

/// On a pivot whose first child tilts and carries the camera: circles by hand, by itself, or both.
class CameraOrbit : public Component {
public:
    Ref<SceneObject> cameraRotator;
    float cameraFollowTime = 0.3f;
    bool manualRotation = true;
    /// Degrees for a drag across the screen.
    float manualRotateSpeed = 180;
    /// The limits of the tilt, in degrees.
    float minHeight = 0;
    float maxHeight = 60;
    bool autoRotation = false;
    float autoRotationSpeedRotation = 10;
    float autoRotationSpeedHeight = 10;
    float autoRotationHeight = 15;
    float autoRotationDelayAfterManual = 3;

    float height = 0;
    float heightTarget = 0;
    float rotation = 0;
    float rotationTarget = 0;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    void followFinger();

    float heightCurentVelocity = 0;
    float rotationCurentVelocity = 0;
    float autoRotationDelayTimer = 0;
};

}  // namespace hx
