#pragma once

#include "framework/Element.h"
#include "framework/InteractionEvent.h"

namespace hx {

/// The event being processed and the finger, as the controller last saw it. Screen origin is at the bottom left.
struct LevelPointer {
    static inline InteractionEvent currentEventType = InteractionEvent::Drag;

    static inline bool pointerPressed = false;
    static inline Vec2 pointerPosition{0};               ///< In pixels.
    static inline Vec2 pointerPositionRelative{0};       ///< In fractions of the screen.
    static inline Vec2 pointerStartPositionRelative{0};  ///< Where the press began.
    static inline Vec2 changeInPixels{0};                ///< Movement in the last drag frame.
    static inline Vec2 changeRelative{0};
    static inline Vec3 pointerDownPositionWorldSpace{0};  ///< The point of an element on which the press began.

    /// The tap test: true during the Up event of a press that began on the element.
    static bool pressed(const Element* element) { return currentEventType == InteractionEvent::Up && element->focused; }
};

}  // namespace hx
