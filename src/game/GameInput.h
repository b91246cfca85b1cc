#pragma once

#include <array>

#include "engine/scene/Collider.h"
#include "framework/Element.h"
#include "framework/FingerState.h"

namespace hx {

/// What a frame's input step reports of the finger.
struct FingerReport {
    FingerState fingerState = FingerState::None;
    /// In fractions of the screen; zero unless the finger reached the scene.
    Vec2 fingerScreenPosition{0};
    /// No ray was cast into the scene.
    bool guiConsumesEvents = true;
};

/// Turns touches into the pointer state, the elements' flags and the level's drag events.
struct GameInput {
    struct RaycastHitComparer {
        bool operator()(const RaycastHit& a, const RaycastHit& b) const { return a.distance < b.distance; }
    };

    /// A press that travels less, in fractions of the screen, is a tap.
    static constexpr float MAX_TAP_TRAVEL = 0.032f;
    /// Pixels that two fingers must close by to unzoom.
    static constexpr float PINCH_TRAVEL = 50;

    /// A pinch closed far enough in the last step: for what steps back where there is no close-up to leave.
    static inline bool pinchWentIn = false;

    static inline std::array<RaycastHit, 100> sharedHits;
    static inline RaycastHitComparer raycastHitComparer;

    Vec2 pointerPositionLast{0};
    float pinchDistanceLast = 0;
    /// A second finger has been down since the screen was last empty.
    bool wasMultiTouched = false;
    bool wasPinchedIn = false;

    static bool isDraggingItem();
    /// Turns counter-clockwise.
    static Vec2 rotatePoint(Vec2 point, float degrees);
    /// The scene camera's ray through a point of the screen, and the reverse, with the depth in z.
    static Ray pointerRay(Vec2 pixels);
    static Vec3 worldToPixels(Vec3 point);

protected:
    /// The one finger that is tracked; it stays where it was while none or several are down.
    struct Finger {
        FingerState state = FingerState::None;
        Vec2 position{0};
        /// The back key, or a pinch.
        bool goBack = false;
        /// Only in the step in which a pinch closed far enough.
        bool pinchWentIn = false;
    };

    /// The nearest item and the nearest element under the finger. Neither hides the other.
    struct Picked {
        Ref<Element> item;
        Ref<Element> element;
    };

    /// Also writes the level's pointer state.
    Finger sampleTouches();
    static Picked pick(const Finger& finger);
    static void beginPress(const Picked& picked);
    static void clearFocus();
    void sendDrag(Vec2 position) const;
    static void refreshHits(const Picked& picked);
    /// DragEnd, Up, and the zoom of a tap.
    static void endPress();
};

}  // namespace hx
