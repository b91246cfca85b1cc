#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"

namespace hx {

struct LensDistortion;

/// The horror events that interrupt a level, and their schedule. Later packs know more of them.
struct BoxSanity {
    /// In the order of their rotation.
    enum SanityEvent { SanityLight, SanityText, SanityClown, SanityLevitation, SanityDirt, SanityDrunkCam };

    static constexpr int sanityTextsLength = 39;
    static constexpr int maxSanity = 10;
    /// Seconds between two events at the lowest and at the highest sanity.
    static constexpr int MIN_SANITY_TIME = 35;
    static constexpr int MAX_SANITY_TIME = 60;

    static inline int sanity = 0;
    static inline float nextSanityEventTime = 0;
    static inline int nextSanityEventIndex = SanityLight;
    static inline bool sanityEventPlaying = false;
    static inline float lastDirtRemovalPlaySoundTime = -infinity;

    /// What the swaying view bends; without one the picture swings instead.
    static inline Ref<LensDistortion> lensDistortion;

    static void SanityInit();
    static void SanityUpdate();
    /// Starts the event that is due and chooses the next.
    static void OnSanityEvent();
    /// Makes an event the next one, and due now.
    static void TriggerSanityEvent(int eventIndex);

    /// Each of these ends in `SanitySave`, which puts the value back to 0.
    static void SanityIncrease();
    static void SanityDecrease();
    static void SanityIncreaseOne();
    static void SanityDecreaseOne();
    static void SanitySave();

    static Routine SanityEventLight();
    static Routine SanityEventText();
    static Routine SanityEventClown();
    static Routine SanityEventLevitation();
    static Routine SanityEventDirt();
    static Routine SanityEventDrunkCam();
};

}  // namespace hx
