#pragma once

#include "framework/Element.h"
#include "framework/InteractionEvent.h"

namespace hx {

struct DragRange {
    float min = 0;
    float max = 1;
};

struct DragSnapOptions {
    float snapToEndTreshold = 0.8f;
    bool focusPredicate = true;
    bool snapToEndPredicate = true;
    DragRange range = {};    ///< Not for the turning form.
    float returnSpeed = -1;  ///< Only for the form that springs back.
};

struct SpinOptions {
    float deadZoneMin = 0;
    float deadZoneMax = infinity;
    float limit = infinity;  ///< Turns per event.
};

struct DragAlongPointsOptions {
    bool snapping = true;
    float turnRadius = 0.02f;
    float maxCursorPerpendicularDistance = infinity;
    int numHotspots = 10;
};

/// The forerunners of the line drags, rotations and point networks. They take the event as an argument, leave the focus
/// test to the caller, and keep the value at the release in `commited`.
struct OlderDrags {
    /// Grab offsets of the line drag and of the point drag; zero between drags.
    static inline Vec3 pointerDragStartOffsetFromMover{0};
    static inline Vec3 pointerInitialOffset{0};

    /// False when the drag ends, by the release or by the finger straying from the line.
    static bool dragElement(Element* mover, InteractionEvent type, float maxCursorPerpendicularDistance = infinity);
    static bool dragFromTo(Element* mover, Vec3 start, Vec3 end, InteractionEvent type,
                           float maxCursorPerpendicularDistance = infinity);
    static bool dragFromTo(Element* mover, const Element* start, const Element* end, InteractionEvent type,
                           float maxCursorPerpendicularDistance = infinity);

    /// Moves by `change` times the distance from the camera.
    static void dragRelative(Element* element, float change, InteractionEvent type, DragRange range = {});

    /// True when the target is let go past the threshold, and starts for its end.
    static bool dragSnapToEnd(InteractionEvent type, Element* target, float change,
                              const DragSnapOptions& options = {});
    static bool dragRotateSnapToEnd(InteractionEvent type, Element* target, float dragSpeed,
                                    const DragSnapOptions& options = {});
    /// Let go earlier, the target springs back.
    static bool dragSnapToStartEnd(InteractionEvent type, Element* target, float change,
                                   const DragSnapOptions& options = {});

    /// Answer the turn, or infinity in a dead zone. The Advance forms write the new values to the caller's variables.
    static float spinRotate(Element* element, float dragSpeed, InteractionEvent type, const SpinOptions& options = {});
    static float spinRotateAdvance(Element* element, float dragSpeed, InteractionEvent type, float& current,
                                   float& commited, const SpinOptions& options = {});
    static void spinRelative(Element* element, float change, InteractionEvent type);
    static void spinAdvance(Element* element, float change, InteractionEvent type, float& current, float& commited);

    /// Drags along a polyline; `currentIndex` is the point at which the mover's segment starts.
    static bool dragAlongPoints(Element* mover, const ElementList& points, int& currentIndex, InteractionEvent type,
                                const DragAlongPointsOptions& options = {});
};

}  // namespace hx
