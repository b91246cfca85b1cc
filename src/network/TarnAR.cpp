/*
 * Sets up and steers the AR side of a level. `Init` builds the rig around the camera, looks up its
 * session and managers and switches them on; the other methods work on those shared pointers and
 * pass over a manager that is null. Raycasts use the mask of target kinds that the debug buttons
 * flip. `stepSharedSession` tells the participant manager whether the partner is there and places
 * the shared anchor when its countdown ends.
 */
#include "network/TarnAR.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "network/NetClient.h"
#include "network/TarnARCameraBackground.h"

namespace hx {
namespace {

constexpr float nearestHit = 0.5f;
// The position of a name is its bit in `raycastTargets`: "PlaneWithinPolygon" is bit 0 (1) and
// "Face" is bit 6 (64). Reordering the names would put them on the wrong buttons.
constexpr std::array<std::string_view, 7> kindNames{"PlaneWithinPolygon",
                                                    "PlaneWithinBounds",
                                                    "PlaneWithinInfinity",
                                                    "PlaneEstimated",
                                                    "FeaturePoint",
                                                    "Image",
                                                    "Face"};

void enable(Component* component, bool value) {
    if (component) component->setEnabled(value);
}

/// The pose at which the partner's shared anchor stands here: each device has its own table.
ar::Pose sharedAnchorPose() {
    return {ar::Table::top, Quat()};
}

}  // namespace

void TarnAR::Init(Camera& camera, bool twoPlayerLevel, ReferencePointHandler referencePoints) {
    anchorPlaceTimer = -1;
    anchorReceivedCount = anchorPlaceCounter = 0;
    lastHeightTimestamp = 0;
    restartingForPartner = false;

    SceneObject& rig = camera.object();
    // The rig must be built before the lookups below, and the session and managers found before
    // `toggleAR`, which does nothing without a session and skips null managers.
    ar::buildRig(rig);
    session = rig.getInParents<ar::Session>();
    if (session) session->setEnabled(true);
    referencePointManager = rig.getInParents<ar::ReferencePointManager>();
    participantManager = rig.getInParents<ar::ParticipantManager>();
    raycastManager = rig.getInParents<ar::RaycastManager>();
    planeManager = rig.getInParents<ar::PlaneManager>();
    toggleAR(true, &camera);
    // A session that is still open is kept, as `NetClient::init` returns at once in that case.
    if (twoPlayerLevel) NetClient::init();

    if (referencePointManager) {
        // The earlier subscription is dropped first, so that running `Init` again on the same
        // manager does not leave two handlers to answer one change.
        referencePointManager->referencePointsChanged.unsubscribe(referencePointSubscription);
        referencePointSubscription =
            referencePointManager->referencePointsChanged.subscribe(std::move(referencePoints));
    }
    if (participantManager) {
        participantManager->participantsChanged.unsubscribe(participantSubscription);
        participantSubscription =
            participantManager->participantsChanged.subscribe([](const ar::Changes<ar::Participant>& changes) {
                Log::message("participantManager.participantsChanged! {} {} {}", changes.added.size(),
                             changes.updated.size(), changes.removed.size());
                participantJoined = true;
            });
    }
}

void TarnAR::toggleAR(bool value, Camera* camera) {
    if (!session) return;
    Log::message("Toggle AR: {}", value ? "True" : "False");
    // The session goes with the rest, so that a pause can tell whether AR was on.
    session->setEnabled(value);
    // Without a camera only the session and the four managers below change; the components on the
    // rig keep their state.
    if (camera) {
        SceneObject& rig = camera->object();
        enable(rig.getInParents<ar::SessionOrigin>(), value);
        enable(rig.get<ar::CameraManager>(), value);
        enable(rig.get<ar::CameraBackground>(), value);
        enable(rig.get<TarnARCameraBackground>(), value);
        enable(rig.get<ar::TrackedPoseDriver>(), value);
        enable(rig.getInParents<ar::HumanBodyManager>(), value);
        enable(rig.getInParents<ar::InputManager>(), value);
    }
    enable(planeManager, value);
    enable(referencePointManager, value);
    enable(participantManager, value);
    enable(raycastManager, value);
}

void TarnAR::TrackPlanes() {
    if (!planeManager) return;
    planeManager->setEnabled(true);
    for (const ar::Plane& plane : planeManager->trackables()) {
        if (plane.object) plane.object->setActive(true);
    }
}

void TarnAR::StopTrackingPlanes() {
    if (!planeManager) return;
    for (const ar::Plane& plane : planeManager->trackables()) {
        if (plane.object) plane.object->setActive(false);
    }
    planeManager->setEnabled(false);
}

bool TarnAR::RaycastScreenSpace(Vec2 position, Vec3& positionOut, Quat& rotationOut) {
    std::vector<ar::RaycastHit> hits;
    if (!raycastManager || !raycastManager->raycast(position, raycastTargets, hits)) return false;
    // Needs at least one hit, so it relies on `raycast` returning true only when it has filled
    // `hits`.
    const ar::RaycastHit& nearest = *std::ranges::min_element(hits, {}, &ar::RaycastHit::distance);
    debugHitLastDistance = nearest.distance;
    // Only the nearest hit counts: with hits at 0.4 and 2 the answer is false, and the farther one
    // is not tried. A hit at exactly 0.5 passes. The outputs are untouched on failure, but the
    // debug distance has already been noted.
    if (nearest.distance < nearestHit) return false;
    positionOut = nearest.pose.position;
    rotationOut = nearest.pose.rotation;
    return true;
}

std::vector<TarnAR::DebugButton> TarnAR::debugButtons() {
    std::vector<DebugButton> buttons;
    // Seven rows of a fourteenth each fill the lower half of the screen. At a height of 1400 a row
    // is 100, and the buttons' positions run from y 600 for the first down to 0 for the last.
    const int row = Screen::height / 14;
    for (int k = 0; k < static_cast<int>(kindNames.size()); ++k) {
        const int kind = 1 << k;
        // A kind that is switched on has a wider button, and as `drawDebug` tests against this
        // size, its touch area is wider too.
        const float width = (raycastTargets & kind) ? 200.0f : 100.0f;
        // Counted from the top of the screen, as the overlay lays them out.
        const float top = static_cast<float>(Screen::height / 2 + k * row);
        buttons.push_back({{0, static_cast<float>(Screen::height) - top - static_cast<float>(row)},
                           {width, static_cast<float>(row)},
                           kindNames[k],
                           kind});
    }
    return buttons;
}

void TarnAR::drawDebug(bool menuScene) {
    if (menuScene || !Input::pointerWentDown()) return;
    const Vec2 at = Input::pointerPosition();
    for (const DebugButton& button : debugButtons()) {
        const Vec2 inside = at - button.position;
        // The far edges are left out, so a press on the border of two rows flips one kind, not
        // both.
        if (inside.x >= 0 && inside.y >= 0 && inside.x < button.size.x && inside.y < button.size.y) {
            raycastTargets ^= button.kind;
        }
    }
}

// The simulated session belongs to its level scene and goes with it.
void TarnAR::Stop() {}

bool TarnAR::isSupported() {
    return ar::simulatedTable() || session != nullptr;
}

bool TarnAR::isCollaborationSupported() {
    return ar::simulatedTable();
}

void TarnAR::stepSharedSession(float seconds) {
    if (participantManager) participantManager->setPartnerPresent(NetClient::partnerCount() > 0);
    // A negative timer means that no anchor is waiting.
    if (anchorPlaceTimer < 0) return;
    anchorPlaceTimer -= seconds;
    if (anchorPlaceTimer > 0) return;
    // Back to idle before placing, so each countdown places one anchor. Started at 0.05 with steps
    // of 0.02, the timer goes 0.03, 0.01, -0.01 and fires on the third step. Left at exactly 0, it
    // would pass the idle test and fire again. Without a reference point manager the countdown
    // still ends, and nothing is placed.
    anchorPlaceTimer = -1;
    if (referencePointManager) referencePointManager->placeSharedAnchor(sharedAnchorPose());
}

// The session and the managers belong to a scene and go with it.
void TarnAR::forget() {
    raycastTargets = defaultRaycastTargets;
    participantJoined = false;
    debugHitLastDistance = lastHeightTimestamp = 0;
    anchorReceivedCount = anchorPlaceCounter = 0;
    restartingForPartner = partnerToBring = false;
    anchorPlaceTimer = -1;
    referencePointSubscription = participantSubscription = 0;
    ar::TrackedPoseDriver::device = ar::Device{};
}

}  // namespace hx
