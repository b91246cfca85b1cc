/*
 * Turns finger movement into a position on a straight line. `dragLinear` filters the event and
 * takes the line from the element's clip; `dragFromTo` then updates `current` and moves the
 * element. The grip offset is shared by all elements, so a drag has to finish with DragEnd before
 * another begins.
 */
#include "framework/level/LineDrags.h"

#include "framework/LevelBase.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/DragSounds.h"

namespace hx {

void LineDrags::dragLinear(Element* element, const DragLinearOptions& options) {
    if (!drag::isDragging(element, options.overrideFocusedCheck)) return;
    if (element->animating && !options.ignoreAnimationPlaying) return;

    const drag::Line line = drag::clipLine(element);
    // A clip that only turns or grows gives no line to follow: it neither moves nor loses its place.
    if (isZero(line.span()) && LevelBase::currentEventType != InteractionEvent::DragEnd) return;
    // Runs before the step below changes `current`, so it is given the value from before this
    // move.
    DragSounds::syncToDraggedSoundElements(element, element->current, drag::VALUE_SOUND_DIFF);
    dragFromTo(element, LevelBase::currentEventType, options.vibrateLength, line.start, line.end);
    element->owner = Owner::You;
}

void LineDrags::dragFromTo(Element* element, InteractionEvent type, float vibrateLength, Vec3 start, Vec3 end) {
    if (type == InteractionEvent::DragEnd) {
        element->focused = false;
        element->worldSpaceVibrateCumulativeDistanceTraveled = 0;
        dragFromToDragStartOffset = Vec3(0);
        return;
    }

    const drag::Line line{start, end};
    const Vec3 before = LevelBase::getPosition(element);
    const std::optional<Vec3> finger = drag::facingPlanePoint(line.span(), before);
    if (!finger) return;
    // Taken on the first step, so the element does not jump to the finger. Held 0.2 beyond its
    // position at 0.5, it goes to 1.0 when the finger reaches 1.2.
    if (isZero(dragFromToDragStartOffset)) dragFromToDragStartOffset = *finger - before;

    element->current = line.fractionOf(*finger - start - dragFromToDragStartOffset);
    const Vec3 after = line.at(element->current);
    LevelBase::setPosition(element, after);
    LevelBase::checkElementVibrationWorldSpace(element, vibrateLength, distance(before, after));
}

}  // namespace hx
