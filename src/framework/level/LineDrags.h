#pragma once

#include "framework/Element.h"
#include "framework/InteractionEvent.h"

namespace hx {

struct DragLinearOptions {
    float vibrateLength = -1;  ///< World distance between haptic ticks; -1 for none.
    bool overrideFocusedCheck = false;
    bool ignoreAnimationPlaying = false;
};

/// Slides an element along a straight line under the finger.
struct LineDrags {
    /// From the element to where the finger holds it; zero between drags.
    static inline Vec3 dragFromToDragStartOffset{0};

    /// Drags a focused, resting element between the first and last keyframes of its clip.
    /// DragEnd takes its focus away, so `pressed` never holds for it.
    static void dragLinear(Element* element, const DragLinearOptions& options = {});

    /// One step of a drag between two world points, with no test of event or focus.
    static void dragFromTo(Element* element, InteractionEvent type, float vibrateLength, Vec3 start, Vec3 end);
};

}  // namespace hx
