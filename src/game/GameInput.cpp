/*
 * Reduces the touches to one finger, finds what lies under it and passes the press on to the
 * level. sampleTouches writes the pointer state that beginPress and endPress measure travel from,
 * and pick supplies the item and element that beginPress and refreshHits turn into flags. endPress
 * then acts on those flags. sendDrag needs pointerPositionLast to hold the former step's position
 * still. The state lives mostly in static members of LevelBase, so the order of these calls
 * matters.
 */
#include "game/GameInput.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/SceneComponents.h"
#include "game/AndroidBackButton.h"
#include "game/CustomSizeRenderTarget.h"
#include "game/Game.h"

namespace hx {

namespace {

// A resting finger counts as moving, so a press lasts until it ends. A cancelled touch gives None
// and so never reports Up.
FingerState stateOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return FingerState::Down;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return FingerState::Moving;
        case TouchPhase::Ended: return FingerState::Up;
        case TouchPhase::Cancelled: break;
    }
    return FingerState::None;
}

bool canBeHit(const Element& element) {
    const bool available =
        element.availableInMode == GameMode::Any || element.availableInMode == PlayerSave::current->gameMode;
    return available && element.usable && element.visible;
}

/// Nothing for an element whose flags stay as they are: one with an area, while it cannot be touched.
std::optional<bool> isUnderFinger(const Element& element, const Element* hit) {
    // Handled first, so that a missing area is never compared with a missing hit, which would
    // count as a match.
    if (!element.area) return &element == hit;
    if (element.usable && element.visible) return &element == hit || element.area == hit;
    return std::nullopt;
}

// Without a zoomArea every area is allowed; with one, just that area is. noZoom overrules both.
bool mayZoomInto(const Element* area) {
    const CameraRestrictions& restrictions = Game::cameraRestrictions;
    return !restrictions.noZoom && (!restrictions.zoomArea || restrictions.zoomArea == area);
}

// The first fitting area in the order of the array wins, and one tap switches to one camera at
// most. Slots without an area or a camera are passed over.
void zoomIntoTappedArea() {
    for (int i = 0; i < LevelBase::zoomAreasCount; ++i) {
        const Element* const area = LevelBase::zoomAreas[i];
        if (!area || !LevelBase::zoomCameras[i] || !area->hit || !mayZoomInto(area)) continue;
        Game::switchZoomCamera(LevelBase::zoomCameras[i]);
        Game::instance->unzoomButton->setActive(true);
        return;
    }
}

bool isSetUp() {
    return Game::currentSetupState2 == SetupState::SetupDone;
}

}  // namespace

bool GameInput::isDraggingItem() {
    return LevelBase::selectedItem;
}

// The point (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 GameInput::rotatePoint(Vec2 point, float degrees) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// The scene camera counts in the pixels of its scaled target. At a percentage of 0.5, the screen
// point (800, 600) is (400, 300) there. worldToPixels divides by the same factor, but leaves the
// depth alone.
Ray GameInput::pointerRay(Vec2 pixels) {
    return Game::instance->sceneCamera->screenPointToRay(pixels * CustomSizeRenderTarget::screenPercentage);
}

Vec3 GameInput::worldToPixels(Vec3 point) {
    const Vec3 projected = Game::instance->sceneCamera->worldToScreenPoint(point);
    return {Vec2(projected) / CustomSizeRenderTarget::screenPercentage, projected.z};
}

GameInput::Finger GameInput::sampleTouches() {
    // The back button's claim is asked for only in a step in which the key went down.
    const bool backKey = Input::keyWentDown(Key::Escape) && !AndroidBackButton::claimsPress();
    Finger finger{.position = pointerPositionLast, .goBack = backKey};
    const std::span<const Touch> touches = Input::touches();
    if (touches.size() >= 2) {
        const float spread = distance(touches[0].position, touches[1].position);
        // The spread at the second finger's landing is the measure for the whole pinch. Landing
        // 300 pixels apart and closing to 240 gives -60, which passes the mark of 50; closing to
        // 250 does not.
        if (touches[1].phase == TouchPhase::Began) pinchDistanceLast = spread;
        wasMultiTouched = true;
        const bool pinchedIn = spread - pinchDistanceLast < -PINCH_TRAVEL;
        finger.goBack |= pinchedIn;
        // wasPinchedIn is cleared only when the screen is empty, so opening and closing the same
        // two fingers again reports nothing new. goBack, in contrast, is set in every step in
        // which they are close enough.
        finger.pinchWentIn = pinchedIn && !std::exchange(wasPinchedIn, pinchedIn);
    } else if (touches.empty()) {
        wasMultiTouched = wasPinchedIn = false;
    } else if (!wasMultiTouched) {
        // Reached only if no second finger has joined since the screen was empty. The finger left
        // over from a pinch is thus ignored and cannot tap or drag.
        finger.state = stateOf(touches[0].phase);
        finger.position = touches[0].position;
    }

    LevelBase::pointerPosition = finger.position;
    LevelBase::pointerPositionRelative = finger.position / Screen::size();
    // Still true in the step in which the finger lifts, as Up is not None.
    LevelBase::pointerPressed = finger.state != FingerState::None;
    return finger;
}

GameInput::Picked GameInput::pick(const Finger& finger) {
    const Ray ray = pointerRay(finger.position);
    const auto hits = std::span(sharedHits).first(Physics::raycastAll(ray, sharedHits));
    // The loop keeps the first fit of each kind, so the nearest must come first.
    std::ranges::sort(hits, raycastHitComparer);

    Picked picked;
    for (const RaycastHit& hit : hits) {
        const SceneObject& object = hit.collider->object();
        if (const auto* slot = object.get<ItemReference>(); !picked.item && slot && slot->item && slot->item->visible) {
            picked.item = slot->item;
        }
        const auto* bound = object.get<ElementReference>();
        if (picked.element || !bound || !bound->reference || !canBeHit(*bound->reference)) continue;
        // A shielded element does not end the search; one farther along the ray can still be
        // picked.
        if (LevelBase::isShieldedByTurn(bound->reference, ray, hit.distance)) continue;
        picked.element = bound->reference;
        // Written only on the way down, so it keeps the start of the press throughout a drag.
        if (finger.state == FingerState::Down) LevelBase::pointerDownPositionWorldSpace = hit.point;
    }
    return picked;
}

void GameInput::beginPress(const Picked& picked) {
    LevelBase::clearDragState();
    LevelBase::selectedItem = picked.item;
    LevelBase::pointerStartPositionRelative = LevelBase::pointerPositionRelative;
    // A press on an item leaves the elements' flags to refreshHits, which clears every hit while
    // an item is picked.
    if (picked.item) return;
    for (Element* element : LevelBase::elements) {
        if (const auto under = isUnderFinger(*element, picked.element)) element->focused = element->hit = *under;
    }
}

// Without focus, endPress takes no item from an element. The hit flags stay.
void GameInput::clearFocus() {
    for (Element* element : LevelBase::elements) element->focused = false;
}

void GameInput::sendDrag(Vec2 position) const {
    const Game& game = *Game::instance;
    const float roll = eulerAngles(game.sceneCamera->object().localRotation()).z;
    LevelBase::changeInPixels = position - pointerPositionLast;
    // The stroke is turned by the camera's roll, then measured against the column and the cage's
    // scale: on a cage of scale 2 the same stroke counts half. Both changes are written even
    // before setup is done; only the event waits.
    LevelBase::changeRelative =
        rotatePoint(LevelBase::changeInPixels, roll) / Screen::columnSize() / game.cage->localScale().x;
    if (isSetUp()) game.sendEvent(InteractionEvent::Drag);
}

// Focus stays with what the press began on; only hit follows the finger.
void GameInput::refreshHits(const Picked& picked) {
    for (Element* element : LevelBase::elements) {
        element->hit = !picked.item && isUnderFinger(*element, picked.element).value_or(element->hit);
    }
}

void GameInput::endPress() {
    if (isSetUp()) {
        Game::instance->sendEvent(InteractionEvent::DragEnd);
        Game::instance->sendEvent(InteractionEvent::Up);
        for (Element* element : LevelBase::elements) {
            if (element->focused && element->take) LevelBase::takeItem(element, element->take);
        }
    }
    // This is the straight distance from start to end, so a finger that wanders and returns still
    // taps. On a screen 1000 pixels wide, 30 pixels sideways give 0.03, a tap; 40 give 0.04, none.
    const float travel = distance(LevelBase::pointerStartPositionRelative, LevelBase::pointerPositionRelative);
    if (!Game::isCamInIntroMode() && (isDraggingItem() || travel < MAX_TAP_TRAVEL)) zoomIntoTappedArea();
    // Cleared last, because the test above still asks whether an item is held. A held item may
    // zoom however far it travelled.
    LevelBase::selectedItem = nullptr;
}

}  // namespace hx
