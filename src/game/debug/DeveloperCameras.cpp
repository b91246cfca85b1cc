/*
 * Moves three kinds of camera. The flying one turns keys into a goal position and mouse motion
 * into a wanted yaw and pitch, and the orbiting one turns drags or passing time into target
 * angles; both then ease toward those targets with smoothDamp, whose velocities must survive from
 * frame to frame. The one that looks at a target keeps no such state and turns straight to it at
 * each update.
 */
#include "game/debug/DeveloperCameras.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace hx {

namespace {

/// The look speeds count degrees for ten pixels.
constexpr float MOUSE_UNITS_PER_PIXEL = 0.1f;

// Opposite keys held together cancel out to 0.
float keyAxis(Key positive, Key negative) {
    return static_cast<float>(Input::keyHeld(positive) - Input::keyHeld(negative));
}

}  // namespace

HX_SCRIPT(CameraFly);
HX_SCRIPT(CameraLookAt);
HX_SCRIPT(CameraOrbit);

void CameraFly::read(const Data& data) {
    data.read("baseSpeed", baseSpeed);
    data.read("shiftSpeedMultiplyer", shiftSpeedMultiplyer);
    data.read("moveSmooth", moveSmooth);
    data.read("baseLookSpeed", baseLookSpeed);
    data.read("ctrlLookSpeed", ctrlLookSpeed);
    data.read("baseLookSmooth", baseLookSmooth);
    data.read("altLookSmooth", altLookSmooth);
    data.read("speedPlusMinusMulti", speedPlusMinusMulti);
}

// The goal starts where the object stands; otherwise the first update would pull it toward an old
// goal.
void CameraFly::onEnable() {
    flyGoalRotation = flyLookVelocity = Vec2(0);
    flyMoveVelocity = Vec3(0);
    flyGoalPosition = object().position();
    speedMultiplyer = 1;
}

void CameraFly::onUpdate() {
    move();
    look();
}

void CameraFly::move() {
    // The factor compounds: ten frames at the default 1.1 make the speed about 2.59 times as high.
    if (Input::keyHeld(Key::KeypadPlus)) speedMultiplyer *= speedPlusMinusMulti;
    if (Input::keyHeld(Key::KeypadMinus)) speedMultiplyer /= speedPlusMinusMulti;
    const Vec3 direction{keyAxis(Key::D, Key::A), keyAxis(Key::E, Key::Q), keyAxis(Key::W, Key::S)};
    const float speed = baseSpeed * speedMultiplyer * (Input::keyHeld(Key::LeftShift) ? shiftSpeedMultiplyer : 1);
    // The rotation turns the direction from the object's own axes, so W follows the view even when
    // it is tilted.
    flyGoalPosition += object().rotation() * direction * Time::deltaTime * speed;
    object().setPosition(smoothDamp(object().position(), flyGoalPosition, flyMoveVelocity, moveSmooth));
}

void CameraFly::look() {
    if (Input::keyWentDown(Key::RightMouse)) {
        const SceneObject& camera = Game::instance ? Game::instance->sceneCamera->object() : object();
        const Vec3 angles = eulerAngles(camera.localRotation());
        // Wanted and smoothed angles restart together from the current view, so a new press does
        // not swing back to the angles of the last one. The order is swapped here: x holds the
        // yaw, y the pitch.
        flyGoalRotation = flyModeLook = {angles.y, angles.x};
    }
    if (!Input::keyHeld(Key::RightMouse)) return;

    const float speed = Input::keyHeld(Key::LeftControl) ? ctrlLookSpeed : baseLookSpeed;
    const float smoothing = Input::keyHeld(Key::LeftAlt) ? altLookSmooth : baseLookSmooth;
    // At the default speed of 1, a motion of 10 pixels to the side turns the wanted yaw by 10 *
    // 0.1 * 1 = 1 degree.
    flyModeLook += Input::mouseMotion() * Vec2(1, -1) * MOUSE_UNITS_PER_PIXEL * speed;
    flyGoalRotation = smoothDamp(flyGoalRotation, flyModeLook, flyLookVelocity, smoothing);
    // Pitch is applied first and yaw then turns about the fixed up axis, which keeps the view free
    // of roll.
    object().setRotation(angleAxis(flyGoalRotation.x, axis::up) * angleAxis(flyGoalRotation.y, axis::right));
}

void CameraLookAt::read(const Data& data) {
    data.read("target", targetName);
}

void CameraLookAt::onAwake() {
    // Without a name the target stays unset, and onUpdate leaves the object as it is.
    if (!targetName.empty()) target = Scenes::world().require(targetName);
}

void CameraLookAt::onUpdate() {
    if (target) object().lookAt(target->position());
}

void CameraOrbit::read(const Data& data) {
    data.read("cameraFollowTime", cameraFollowTime);
    data.read("manualRotation", manualRotation);
    data.read("manualRotateSpeed", manualRotateSpeed);
    data.read("minHeight", minHeight);
    data.read("maxHeight", maxHeight);
    data.read("autoRotation", autoRotation);
    data.read("autoRotationSpeedRotation", autoRotationSpeedRotation);
    data.read("autoRotationSpeedHeight", autoRotationSpeedHeight);
    data.read("autoRotationHeight", autoRotationHeight);
    data.read("autoRotationDelayAfterManual", autoRotationDelayAfterManual);
    // std::clamp is undefined when its lower limit is above the upper one.
    if (minHeight > maxHeight) data.fail("minHeight must not be above maxHeight");
}

void CameraOrbit::onStart() {
    cameraRotator = object().child(0);
    height = std::clamp(0.0f, minHeight, maxHeight);
}

void CameraOrbit::onUpdate() {
    if (manualRotation) followFinger();
    if (autoRotation) {
        // The timer starts at 0, so the automatic motion needs no wait until a finger has set the
        // delay.
        autoRotationDelayTimer -= Time::deltaTime;
        if (autoRotationDelayTimer < 0) {
            rotationTarget += autoRotationSpeedRotation * Time::deltaTime;
            heightTarget = moveTowards(heightTarget, autoRotationHeight, autoRotationSpeedHeight * Time::deltaTime);
        }
    }
    height = smoothDamp(height, heightTarget, heightCurentVelocity, cameraFollowTime);
    // The yaw target is not wrapped at 360 degrees, so the damping never meets a jump.
    rotation = smoothDamp(rotation, rotationTarget, rotationCurentVelocity, cameraFollowTime);
    object().setLocalRotation(angleAxis(rotation, axis::up));
    if (cameraRotator) cameraRotator->setLocalRotation(angleAxis(height, axis::left));
}

// The held mouse is a finger too.
void CameraOrbit::followFinger() {
    Vec2 turn{0};
    if (Input::touchCount() > 0) {
        // A drag over half the screen's width gives 0.5 * 180 = 90 degrees at the default speed. A
        // resting finger turns nothing but still renews the delay.
        turn = Input::touches()[0].delta / Screen::size() * manualRotateSpeed;
        autoRotationDelayTimer = autoRotationDelayAfterManual;
    }
    rotationTarget += turn.x;
    heightTarget = std::clamp(heightTarget - turn.y, minHeight, maxHeight);
}

}  // namespace hx
