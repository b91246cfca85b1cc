/*
 * Moves the camera of normal mode through an opening flight, an orbit around the puzzle and
 * close-ups of its parts. dragOrbit changes only the target values of the orbit; placeCamera picks
 * the motion for the frame, and glideInOrbit brings the current values after their targets. The
 * orbit is kept as angle, height and distance, and poseCamera turns these into a place and a
 * rotation. UnzoomCamera converts the other way, so that the orbit can take over from the close-up
 * without a jump.
 */
#include "game/GameCamera.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "game/Glide.h"

namespace hx {

namespace {

constexpr float INTRO_DELAY = 2.5f;
/// The intro looks down later than the orbit does.
constexpr float INTRO_PITCH_EXPONENT = 1.5f;
/// Radians within which a restricted orbit jumps to its angle.
constexpr float SNAP_RANGE = 0.25f;
/// Radians by which the camera lags its target while the orbit sound plays.
constexpr float AUDIBLE_LAG = 0.05f;
constexpr float HALF_VIEW_WIDTH = GameCamera::halfViewWidth;
/// The shape up to which a close-up keeps its width: beyond it, the side fills the height.
constexpr float CLOSE_UP_WIDEST = 1;

/// Faces the puzzle's vertical axis.
Quat orbitRotation(float angle, float height, float pitchExponent = 1) {
    using Rig = GameCamera;
    // climb is 0 up to the top limit and 1 at the greatest height. Halfway, an exponent of 1 gives
    // 0.5 of the extra pitch, while 1.5 gives about 0.35.
    const float climb =
        std::max(height - Rig::cameraHeightTopCageLimit, 0.0f) / (Rig::cameraMaxHeight - Rig::cameraHeightTopCageLimit);
    const float pitch = Rig::cameraLookDownAngle +
                        (Rig::cameraTopMaxLookDownAngle - Rig::cameraLookDownAngle) * std::pow(climb, pitchExponent);
    // At angle 0 the camera stands on +z, so it needs the half turn to look back at the axis.
    return euler(pitch, degrees(angle) + 180, 0);
}

bool allowsTurn(const MoveRestriction& move, float change) {
    // Once snapped, the orbit is locked in both directions. A change of exactly zero is refused as
    // well.
    if (move.snapped) return false;
    return (change < 0 && move.direction == DirectionRestriction::OnlyRight) ||
           (change > 0 && move.direction == DirectionRestriction::OnlyLeft);
}

float smoothTime(float timeOverride) {
    // An override of -1 stands for the usual zoom time.
    return timeOverride == -1 ? GameCamera::cameraZoomTime : timeOverride;
}

void releaseZoomArea() {
    if (GameCamera::currentZoomElement) GameCamera::currentZoomElement->usable = true;
    GameCamera::currentZoomElement = nullptr;
}

}  // namespace

Vec3 GameCamera::polarToCartesian(float angle, float height, float distance) {
    // Angle 0 lies on +z and grows towards +x: 90 degrees at distance 2 gives x = 2 and z = 0.
    return {distance * std::sin(angle), height, distance * std::cos(angle)};
}

Vec3 GameCamera::polarToTopCage(float polarAngle, float polarHeight, float polarDistance) {
    // Above the limit, height no longer lifts the camera straight up but tilts it along an arc
    // around the axis point at that limit. At the limit the elevation is 0 and the result equals
    // that of polarToCartesian, so the change of formula in poseCamera does not show.
    const float elevation = rotationHeightToAngle * (polarHeight - cameraHeightTopCageLimit);
    return polarToCartesian(polarAngle, cameraHeightTopCageLimit + polarDistance * std::sin(elevation),
                            polarDistance * std::cos(elevation));
}

Polar GameCamera::cartesianToPolar(Vec3 vecIn) {
    return {std::atan2(vecIn.x, vecIn.z), vecIn.y, std::hypot(vecIn.x, vecIn.z)};
}

// The inverse of polarToTopCage: distance is measured from the axis point at the limit, not from
// the axis.
Polar GameCamera::topCageToPolar(Vec3 topCagePos) {
    const Polar flat = cartesianToPolar(topCagePos);
    const float rise = flat.height - cameraHeightTopCageLimit;
    const float elevation = std::atan2(rise, flat.distance);
    return {flat.angle, elevation / rotationHeightToAngle + cameraHeightTopCageLimit, std::hypot(rise, flat.distance)};
}

void GameCamera::switchZoomCamera(Element* newZoomCamera, float zoomTimeOverride, float rotationTimeOverride) {
    Audio::playSound(Audio::lib->zoomIn);
    const ElementList& cameras = LevelBase::zoomCameras;
    const auto found = std::ranges::find(cameras, newZoomCamera, &Ref<Element>::get);
    if (!newZoomCamera || found == cameras.end()) return;

    // The old area is released before the new one is blocked. In the reverse order, choosing the
    // same area again would leave it usable during its own close-up.
    releaseZoomArea();
    // The two lists run in parallel: the camera at index 2 belongs to the area at index 2, so they
    // must be kept in the same order.
    currentZoomElement = LevelBase::zoomAreas[found - cameras.begin()];
    if (currentZoomElement) currentZoomElement->usable = false;
    currentZoomCamera = newZoomCamera;
    cameraTranslationTimeOverride = zoomTimeOverride;
    cameraRotationTimeOverride = rotationTimeOverride;
    cameraZoomed = true;
    followZoomCamera();
}

void GameCamera::UnzoomCamera() {
    // While a wand element is set, going back ends the spell and leaves the close-up as it is.
    if (LevelBase::wandElement) return Game::CancelActiveSpell();
    if (!cameraZoomed) return;

    Audio::playSound(Audio::lib->zoomOut);
    releaseZoomArea();
    currentZoomCamera = nullptr;
    cameraTranslationTimeOverride = cameraRotationTimeOverride = -1;
    cameraCurrentVelocity = Vec3(0);
    cameraCurrentAngleVelocity = 0;
    cameraZoomed = false;
    Game::instance->unzoomButton->setActive(false);

    // The orbit resumes exactly where the close-up left the camera.
    const SceneObject& camera = Game::instance->sceneCamera->object();
    const Vec3 position = camera.position();
    // The same strict comparison as in poseCamera, so the position is converted back with the
    // matching formula.
    const Polar polar = position.y > cameraHeightTopCageLimit ? topCageToPolar(position) : cartesianToPolar(position);
    normalCameraAngle = normalCameraAngleTarget = polar.angle;
    normalCameraHeight = polar.height;
    // A close-up may lie below the orbit's lowest height. The current height keeps that value and
    // only the target is raised, so the camera glides up.
    normalCameraHeightTarget = std::max(polar.height, cameraMinHeight);
    normalCameraDistance = polar.distance;
    normalCameraDistanceTarget = cameraUnzoomedDistance;
    cameraUnzoomSmoothCurrent = cameraUnzoomSmooth;
    // The turn that is left between the close-up's rotation and the orbit's. poseCamera multiplies
    // it from the left, which gives exactly the present rotation at first; placeCamera then fades
    // it out.
    unzoomRotation = camera.rotation() * inverse(orbitRotation(polar.angle, polar.height));
}

void GameCamera::setCameraRestrictions(const CameraRestrictions& restrictions) {
    cameraRestrictions = restrictions;
    Game::instance->unzoomButton->setActive(cameraZoomed && !restrictions.noBack);
}

void GameCamera::clearCameraRestrictions() {
    cameraRestrictions = {};
    if (cameraZoomed) Game::instance->unzoomButton->setActive(true);
}

bool GameCamera::isZoomCamera(const Element* testCam, bool defaultForArMode) {
    // Close-ups belong to normal mode, so in AR the caller decides the answer. In normal mode, a
    // null testCam matches while no zoom camera is set.
    return Game::isArMode() ? defaultForArMode : testCam == currentZoomCamera;
}

bool GameCamera::isCamInIntroMode() {
    return Game::isNormalMode() && cameraInIntroModeTimer > 0;
}

void GameCamera::startCamera() {
    normalCameraAngle = normalCameraAngleTarget = 0;
    normalCameraHeight = normalCameraHeightTarget = cameraStartHeight;
    normalCameraDistance = normalCameraDistanceTarget = cameraUnzoomedDistance;
    preventNonArCamMovement = cameraFlyMode = cameraZoomed = false;
    cameraTranslationTimeOverride = cameraRotationTimeOverride = -1;
    cameraUnzoomSmoothCurrent = 0;
    cameraInIntroModeTimer = cameraInIntroModeTime;
    cameraInIntroModeTimerDelay = INTRO_DELAY;
}

void GameCamera::dragOrbit() {
    if (!Game::isNormalMode() || cameraZoomed || cameraInIntroModeTimer > 0 || Game::isDraggingItem()) return;
    if (Game::isAnyMenuOpen() || Game::isMenuScene() || blockCameraMovement) return;

    const Vec2 change = LevelBase::changeRelative;
    MoveRestriction* const move = cameraRestrictions.move;
    // A restricted orbit ignores a drag the wrong way, and below it leaves the height untouched
    // too.
    if (move && !allowsTurn(*move, change.x)) return;

    normalCameraAngleTarget += cameraAngleDragSpeed * change.x;
    if (!move) {
        // The target snaps, and the camera still glides there. With a snap angle of 1.5, a target
        // of 1.3 is within 0.25 and becomes 1.5; from then on allowsTurn refuses further drags.
        normalCameraHeightTarget =
            std::clamp(normalCameraHeightTarget - cameraHeightDragSpeed * change.y, cameraMinHeight, cameraHeightClamp);
    } else if (std::abs(move->snapCameraAngle - normalCameraAngleTarget) < SNAP_RANGE) {
        normalCameraAngleTarget = move->snapCameraAngle;
        move->snapped = true;
    }

    // Both wrap together, so that the camera does not spin back.
    if (std::abs(normalCameraAngleTarget) > pi) {
        const float turn = sign(normalCameraAngleTarget) * 2 * pi;
        normalCameraAngleTarget -= turn;
        normalCameraAngle -= turn;
    }
}

void GameCamera::followZoomCamera() {
    if (!cameraZoomed || !currentZoomCamera) return;
    zoomCameraTargetPosition = currentZoomCamera->gameObject->position();
    zoomCameraTargetRotation = currentZoomCamera->gameObject->rotation();
}

void GameCamera::placeCamera() {
    if (!Game::isNormalMode() || Game::isMenuScene() || cameraFlyMode) return;
    if (cameraZoomed) return flyToZoomCamera();

    if (cameraInIntroModeTimer <= 0) {
        glideInOrbit();
    } else if (!flyIntro()) {
        // During the delay the camera is not placed at all, so the fade of unzoomRotation waits
        // too.
        return;
    }
    unzoomRotation = lerp(unzoomRotation, Quat(), Time::deltaTime / cameraZoomTime);
}

void GameCamera::flyToZoomCamera() {
    SceneObject& camera = sceneCamera->object();
    camera.setPosition(smoothDamp(camera.position(), zoomCameraTargetPosition, cameraCurrentVelocity,
                                  smoothTime(cameraTranslationTimeOverride)));
    camera.setRotation(glide(camera.rotation(), zoomCameraTargetRotation, cameraCurrentAngleVelocity,
                             smoothTime(cameraRotationTimeOverride)));
}

bool GameCamera::flyIntro() {
    cameraInIntroModeTimerDelay -= Time::deltaTime;
    if (cameraInIntroModeTimerDelay >= 0) return false;

    cameraInIntroModeTimer -= Time::deltaTime;
    if (cameraInIntroModeTimer <= 0) Game::hideHud = false;
    // The last frame can push the timer below zero, so progress may end slightly above 1. The
    // orbit then glides from the curves' last values to the targets set by startCamera.
    const float progress = 1 - cameraInIntroModeTimer / cameraInIntroModeTime;
    normalCameraAngle = introCameraAngleAnimation.evaluate(progress);
    normalCameraHeight = introCameraHeightAnimation.evaluate(progress);
    normalCameraDistance = introCameraDistanceAnimation.evaluate(progress);
    poseCamera(INTRO_PITCH_EXPONENT);
    return true;
}

void GameCamera::glideInOrbit() {
    const float step = (1 - cameraUnzoomSmoothCurrent) * Time::deltaTime;
    const auto approach = [step](float& value, float target, float speed) {
        // The step is a share of the remaining gap, so the motion slows as it arrives. moveTowards
        // stops at the target, so a long frame cannot overshoot it.
        value = moveTowards(value, target, std::abs(value - target) * speed * step);
    };
    approach(normalCameraAngle, normalCameraAngleTarget, cameraAngleSnapSpeed);
    approach(normalCameraHeight, normalCameraHeightTarget, cameraHeightSnapSpeed);
    approach(normalCameraDistance, normalCameraDistanceTarget, cameraDistanceSnapSpeed);
    // Right after a close-up this value holds the glide back: 0.9 would leave a tenth of the
    // speed. The exponential decay frees it at the same pace at any frame rate.
    cameraUnzoomSmoothCurrent *= std::exp(-cameraUnzoomSmoothDecay * Time::deltaTime);
    poseCamera(1);
}

void GameCamera::poseCamera(float pitchExponent) {
    const auto toWorld = normalCameraHeight > cameraHeightTopCageLimit ? polarToTopCage : polarToCartesian;
    SceneObject& camera = sceneCamera->object();
    camera.setPosition(toWorld(normalCameraAngle, normalCameraHeight, normalCameraDistance));
    camera.setRotation(unzoomRotation * orbitRotation(normalCameraAngle, normalCameraHeight, pitchExponent));
}

void GameCamera::fitFieldOfView() {
    if (Game::VELDAN_MODE || !(Game::isNormalMode() || Game::isMenuScene())) return;
    closeUpShare = moveTowards(closeUpShare, cameraZoomed ? 1.0f : 0.0f, Time::deltaTime / cameraZoomTime);
    // Up to the widest column the view is as wide as ever. Beyond, the room goes on beside the box, and a close-up
    // grows until its side fills the height.
    const float shape = std::min(Screen::aspect(), lerp(Screen::widestColumn, CLOSE_UP_WIDEST, closeUpShare));
    // Dividing by the shape keeps the width of the view: at half the aspect, the tangent of the
    // half angle doubles. Once shape is capped, the angle stays and a wider screen shows more at
    // the sides.
    sceneCamera->fieldOfView = degrees(2 * std::atan(HALF_VIEW_WIDTH / shape));
}

void GameCamera::updateOrbitSound() {
    const float lag = std::abs(normalCameraAngleTarget - normalCameraAngle);
    const bool playing = moveSoundId != Audio::INVALID_SOUND_ID;
    // The id doubles as the flag for a playing sound, so the loop is started once and the id is
    // cleared when it stops.
    if (lag > AUDIBLE_LAG && !playing) {
        moveSoundId = Audio::playSound(Audio::lib->move, {.loop = true});
    } else if (lag < AUDIBLE_LAG && playing) {
        Audio::stopSound(std::exchange(moveSoundId, Audio::INVALID_SOUND_ID));
    }
}

void GameCamera::forgetCamera() {
    // Has to come first: startCamera arms the intro timers, and the next line sets them to zero so
    // that no intro is pending. The lines after it clear what startCamera leaves alone.
    startCamera();
    cameraInIntroModeTimer = cameraInIntroModeTimerDelay = cameraCurrentAngleVelocity = 0;
    cameraCurrentVelocity = zoomCameraTargetPosition = Vec3(0);
    unzoomRotation = zoomCameraTargetRotation = Quat();
    currentZoomCamera = currentZoomElement = nullptr;
    cameraRestrictions = {};
    closeUpShare = 0;
    blockCameraMovement = false;
}

}  // namespace hx
