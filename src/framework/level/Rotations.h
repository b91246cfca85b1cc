#pragma once

#include "framework/Element.h"
#include "framework/InteractionEvent.h"

namespace hx {

/// The dead zones are distances of the finger from the part on the screen: fractions of the mean screen side, times
/// the part's distance from the camera.
struct RotateAboveOptions {
    float speed = 1;  ///< Turns for each counter-clockwise circle of the finger.
    float deadZoneMin = 0;
    float deadZoneMax = infinity;
    bool overrideFocusedCheck = false;
};

struct RotateFacingOptions {
    float radius = 0.1f;  ///< Of the wheel that the finger rolls.
    float speed = 1;
    bool overrideFocusedCheck = false;
};

struct RotateOptions {
    float radius = 0.1f;
    float speed = 1;
    float deadZoneMin = 0;
    float deadZoneMax = infinity;
    bool overrideFocusedCheck = false;
};

struct DeadZone {
    float min = 0;
    float max = infinity;
};

/// Turns an element's `current` under the finger; its clip shows the turn. Axes are world directions.
struct Rotations {
    /// Where the finger was in the last step of `rotateFacing`; zero between drags.
    static inline Vec3 rotateFacingPointerPosLastFrame{0};

    /// A dial seen along its axis, which the finger circles. True when the finger lifts or lies in a dead zone.
    static bool rotateAbove(Element* element, const RotateAboveOptions& options = {});

    /// A wheel seen edge-on, which the finger rolls. True when the finger lifts.
    static bool rotateFacing(Element* element, Vec3 rotationAxis, const RotateFacingOptions& options = {});

    /// Whichever of the two suited the view when the last drag ended.
    static bool rotate(Element* element, Vec3 rotationAxis, const RotateOptions& options = {});

    /// A dial that always clamps and tests no focus. Answers the turn in degrees, or infinity in a dead zone.
    static float dragRotate(Element* element, float dragSpeed, InteractionEvent type, DeadZone deadZone = {});
};

}  // namespace hx
