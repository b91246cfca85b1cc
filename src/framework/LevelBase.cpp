/*
 * Resets the state that levels share, which is static and so outlives any one level object.
 */
#include "framework/LevelBase.h"

namespace hx {

void LevelBase::initBase() {
    clearRegistry();
    inventory = {};
    initItems({}, {});
    selectedItem = nullptr;
    animationEnded = nullptr;
    levelCompleted = false;
    netInts.clear();
    netVector3.clear();
}

void LevelBase::clearDragState() {
    dragFromToDragStartOffset = Vec3(0);
    rotateFacingPointerPosLastFrame = Vec3(0);
    pointerDragStartOffsetFromMover = Vec3(0);
    pointerInitialOffset = Vec3(0);
    resetDragAlong();
}

// Runs both narrower resets, the one for a new level and the one for a new press, then puts back
// the event, pointer and spell fields as well.
void LevelBase::forget() {
    initBase();
    clearDragState();
    currentEventType = InteractionEvent::Drag;
    pointerPressed = false;
    pointerPosition = pointerPositionRelative = pointerStartPositionRelative = Vec2(0);
    changeInPixels = changeRelative = Vec2(0);
    pointerDownPositionWorldSpace = Vec3(0);
    currentSpellGesture = GestureType::None;
    didMagicTimestamp = -1;
}

}  // namespace hx
