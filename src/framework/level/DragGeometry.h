#pragma once

#include <optional>

#include "framework/Element.h"

/// The geometry that the drags and rotations share. Not for levels.
namespace hx::drag {

/// The motion in the last half second that makes a dragged value audible, and a dragged position.
inline constexpr float VALUE_SOUND_DIFF = 0.1f;
inline constexpr float POSITION_SOUND_DIFF = 0.01f;

struct Line {
    Vec3 start;
    Vec3 end;

    Vec3 span() const { return end - start; }
    /// How far along the line an offset from its start reaches, from 0 to 1.
    float fractionOf(Vec3 offset) const;
    Vec3 at(float fraction) const { return start + span() * fraction; }
};

/// What world distances are multiplied by: the puzzle stands smaller on a real table.
float arFactor();

/// True during Drag and DragEnd for an element that the finger holds.
bool isDragging(const Element* element, bool overrideFocusedCheck);

Vec3 cameraForward();
float distanceFromCamera(const Element* element);

/// Where the finger's ray meets the plane; the point of the press when it does not.
Vec3 planePoint(Vec3 normal, Vec3 through);
/// The same on the plane that holds `direction` and faces the camera. Nothing when there is no such plane: the
/// direction is zero or the camera looks along it.
std::optional<Vec3> facingPlanePoint(Vec3 direction, Vec3 through);

/// Between the world positions of the first and last keyframes of the element's clip; of no length without a timeline.
Line clipLine(const Element* element);

/// The finger as seen from an element's point on the screen.
struct FingerTurn {
    float degrees;   ///< Since the last frame, counter-clockwise.
    float distance;  ///< What dead zones measure.

    bool isInDeadZone(float min, float max) const { return distance <= min || distance >= max; }
};
FingerTurn fingerTurn(const Element* element);

/// Into [0, 1).
float wrapUnit(float value);

}  // namespace hx::drag
