/*
 * Simulates an AR framework round one table: two fingers move a device, the camera takes its pose
 * from it, and rays from the screen are met with the plane of the table's top. `buildRig` puts the
 * components on the camera's object, and each does its part once it is enabled. Changes to anchors
 * and participants are gathered first and reach the listeners in the component's next update. The
 * device is static, so its place outlives the scene and the rig.
 */
#include "network/ArFramework.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "network/TarnARCameraBackground.h"

namespace hx::ar {
namespace {

/// The templates of the room that the simulated camera sees and of the outline of a surface that has been found.
constexpr std::string_view roomTemplate = "arTableRoom";
constexpr std::string_view planeTemplate = "arFoundSurface";

/// A drag across the whole width walks half round the table; one over the whole height tilts the device this far.
constexpr float walkDegreesPerWidth = 180;
constexpr float tiltDegreesPerHeight = 60;
/// From close by, enough to look up at the top of a cage, which stands higher than a box.
constexpr float mostTilt = 70;
/// Spreading the fingers to e (2.7) times their distance steps this much nearer.
constexpr float stepPerPinch = 0.1f;

}  // namespace

bool Table::withinBounds(Vec3 point) {
    const Vec3 local = point - top;
    return std::abs(local.x) <= halfWidth && std::abs(local.z) <= halfDepth;
}

bool Table::withinOutline(Vec3 point) {
    const float x = std::abs(point.x - top.x), z = std::abs(point.z - top.z);
    const float w = halfWidth - outlineInset, d = halfDepth - outlineInset;
    return x <= w && z <= d && (w - x) + (d - z) >= outlineCorner;
}

Camera* SessionOrigin::camera() const {
    return object().get<Camera>();
}

void CameraManager::onUpdate() {
    if (frameReceived) frameReceived(CameraFrame{});
}

void CameraBackground::onEnable() {
    // Built the first time only; after that, enabling and disabling just show and hide it.
    if (!room_) room_ = Scenes::instantiateTemplate(roomTemplate);
    room_->setActive(true);
}

void CameraBackground::onDisable() {
    if (room_) room_->setActive(false);
}

void CameraBackground::onDestroy() {
    if (room_) room_->destroy();
}

void PlaneManager::onEnable() {
    // Enabled again, it keeps the surface that it has instead of adding a second one.
    if (found()) return;
    SceneObject* shown = Scenes::instantiateTemplate(planeTemplate);
    shown->setPosition(Table::top);
    planes_.push_back({shown});
}

void PlaneManager::onDestroy() {
    for (const Plane& plane : planes_) {
        if (plane.object) plane.object->destroy();
    }
}

bool RaycastManager::raycast(Vec2 screenPoint, int kinds, std::vector<RaycastHit>& hits) const {
    hits.clear();
    const auto* planes = object().getInParents<PlaneManager>();
    const Camera* camera = object().get<Camera>();
    if (!isRunning() || !camera || !planes || !planes->found()) return false;
    // Scales from the screen's units to the camera's pixels: on a screen 720 wide with a camera
    // 1080 wide, x 360 becomes 540.
    const Ray ray = camera->screenPointToRay(screenPoint * camera->pixelSize() / Screen::size());
    const std::optional<float> distance = ray.hitPlane(Table::top, axis::up);
    // At zero or less the plane is met at the eye or behind it.
    if (!distance || *distance <= 0) return false;
    const Vec3 point = ray.at(*distance);
    // One point may give several hits, all at the same distance, the strictest kind first. At x
    // 0.68, z 0 it is past the outline (0.66) but on the table (0.7), so only bounds and infinity
    // can be reported.
    for (const Trackable kind : {PlaneWithinPolygon, PlaneWithinBounds, PlaneWithinInfinity}) {
        const bool inside = kind == PlaneWithinPolygon  ? Table::withinOutline(point)
                            : kind == PlaneWithinBounds ? Table::withinBounds(point)
                                                        : true;
        if ((kinds & kind) && inside) hits.push_back({*distance, {point, Quat()}, kind});
    }
    return !hits.empty();
}

// The lists take copies: when two calls come before the next update, `added` carries the first
// pose and `updated` the second.
void ReferencePointManager::placeSharedAnchor(const Pose& pose) {
    if (points_.empty()) {
        points_.push_back({1, pose});
        pending_.added.push_back(points_.back());
    } else {
        points_.front().pose = pose;
        pending_.updated.push_back(points_.front());
    }
}

void ReferencePointManager::onUpdate() {
    if (pending_.added.empty() && pending_.updated.empty() && pending_.removed.empty()) return;
    // Emptied before the listeners run, so that a change made by one of them waits for the next
    // update and is not lost.
    const Changes<ReferencePoint> changes = std::exchange(pending_, {});
    referencePointsChanged.notify(changes);
}

// Repeating the present state queues nothing, but joining and leaving within one step reports
// both.
void ParticipantManager::setPartnerPresent(bool present) {
    if (present == present_) return;
    present_ = present;
    (present ? pending_.added : pending_.removed).push_back({2});
    hasPending_ = true;
}

void ParticipantManager::onUpdate() {
    if (!std::exchange(hasPending_, false)) return;
    participantsChanged.notify(std::exchange(pending_, {}));
}

void TrackedPoseDriver::onEnable() {
    if (Camera* camera = object().get<Camera>()) camera->fieldOfView = fieldOfView;
    // The new camera takes up the kept pose at once, without waiting for an update.
    apply();
}

void TrackedPoseDriver::onUpdate() {
    walk(device);
    apply();
}

bool TrackedPoseDriver::walk(Device& device) {
    const std::span<const Touch> touches = Input::touches();
    if (touches.size() != 2) return false;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return false;
    // Only what the fingers have in common walks and tilts; in an even pinch their movements
    // cancel out. A shared drag of 360 on a width of 720 walks 90 degrees.
    const Vec2 mean = (a.delta + b.delta) / 2.0f;
    device.around += mean.x / static_cast<float>(Screen::width) * walkDegreesPerWidth;
    device.tilt = std::clamp(device.tilt - mean.y / static_cast<float>(Screen::height) * tiltDegreesPerHeight,
                             -mostTilt, mostTilt);
    const float spread = glm::distance(a.position, b.position);
    const float spreadBefore = glm::distance(a.position - a.delta, b.position - b.delta);
    // Keeps fingers that all but touch from giving a wild ratio, or a division by zero.
    if (spread > 1 && spreadBefore > 1) {
        // With the logarithm, steps add up however the pinch is split: from 100 to 200 pixels is
        // 0.069 nearer, and back again undoes it, short of the limits.
        const float wanted = std::clamp(device.distance - stepPerPinch * std::log(spread / spreadBefore),
                                        nearestDistance, farthestDistance);
        const bool nearer = wanted < device.distance;
        device.distance = wanted;
        // Asked only on a step that really brings the device nearer, so that tilting or stepping
        // back leaves the player's view alone.
        if (const std::optional<Vec3> kept = nearer && keepInView ? keepInView() : std::nullopt) {
            keepInSight(*kept, device);
        }
    }
    return true;
}

void TrackedPoseDriver::keepInSight(Vec3 point, Device& device) {
    const Pose pose = poseOf(device);
    // The point as the device sees it, with z ahead; one that is not ahead is left alone.
    const Vec3 seen = glm::inverse(pose.rotation) * (point - pose.position);
    if (seen.z <= 0) return;
    // The top edge is 30 degrees up. Leaving 0.04 of the picture's height above the point scales
    // the tangent by 0.92, which gives about 28 degrees.
    const float highest = std::atan((1 - 2 * keptUnderTop) * std::tan(glm::radians(fieldOfView / 2)));
    const float above = std::atan2(seen.y, std::hypot(seen.x, seen.z)) - highest;
    // A smaller tilt looks further up. It is never raised here, so a point already low enough
    // changes nothing.
    if (above > 0) device.tilt = std::max(device.tilt - glm::degrees(above), -mostTilt);
}

Pose TrackedPoseDriver::poseOf(const Device& device) {
    const float around = glm::radians(device.around);
    const Vec3 position =
        Table::top + Vec3(std::sin(around) * device.distance, device.height, std::cos(around) * device.distance);
    // The angle down to the middle of the table, to which the tilt is added. It grows as the
    // device comes nearer at the same height: 23 degrees at a distance of 1.3, 70 at 0.2.
    const float down = glm::degrees(std::atan2(device.height, device.distance));
    return {position, euler(down + device.tilt, device.around + 180, 0)};
}

void TrackedPoseDriver::apply() {
    const Pose pose = poseOf(device);
    object().setPosition(pose.position);
    object().setRotation(pose.rotation);
}

void buildRig(SceneObject& camera) {
    // The session doubles as the sign that the rig is there, so a second call adds nothing.
    if (!simulatedTable() || camera.get<Session>()) return;
    camera.add<Session>();
    const auto off = [](Component* component) { component->setEnabled(false); };
    off(camera.add<SessionOrigin>());
    off(camera.add<CameraManager>());
    off(camera.add<CameraBackground>());
    off(camera.add<TrackedPoseDriver>());
    off(camera.add<HumanBodyManager>());
    off(camera.add<InputManager>());
    off(camera.add<PlaneManager>());
    off(camera.add<ReferencePointManager>());
    off(camera.add<ParticipantManager>());
    off(camera.add<RaycastManager>());
    // It looks up the camera manager and the people segmentation as it wakes.
    off(camera.add<TarnARCameraBackground>());
}

}  // namespace hx::ar
