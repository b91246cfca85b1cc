#pragma once

#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/Element.h"
#include "game/CameraRestrictions.h"

namespace hx {

/// The two entry points of the box rules, and the order in which they run everything else.
struct BoxFrame {
    /// How fast a side's progress light follows its puzzle, per second.
    static constexpr float frameLightSpeed = 0.7f;
    /// The emission colour of dark metal parts that are to glow.
    static inline const Color MetalDarkHighlightColor{94 / 255.f, 94 / 255.f, 94 / 255.f, 1};

    /// Passed to the camera restrictions, it forbids all orbiting.
    static inline MoveRestriction moveRestrictionNowhere;
    /// False from `Init` until the first Update event after the scene is set up.
    static inline bool initDone = false;
    static inline Ref<Element> boxElement;
    /// The table top: it carries the sound of wiping dirt, and turns the box on a real table.
    static inline Ref<Element> sanityDirtSoundElement;
    /// Scales drag and move speeds to the size of the box: 1, or 0.25 on a real table.
    static inline float arMoveSpeedScale = 0;

    /// The device ticks ten times a second between these two times.
    static inline float vibrationTimeStart = 0;
    static inline float vibrationTimeEnd = 0;
    static inline float lastVibrationTime = 0;

    /// The last step of a box level's set-up. The cameras are those of sides A, B, C and D.
    static void Init(const std::array<Element*, 4>& cameras, Element* box, Element* tableTop);
    /// The last step of every event. A puzzle is finished when its percentage is exactly 100; only the length of
    /// `stepsCount` is read.
    static void Update(Element* camOverview, Element* box, Element* top, std::span<const int> puzzleDonePercentage,
                       std::span<const int> stepsCount);
    static void InitAll();

    /// Opens the vibration window; both times count from now.
    static void VibrateBetween(float from, float to);
};

}  // namespace hx
