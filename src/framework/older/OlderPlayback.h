#pragma once

#include "framework/Element.h"

namespace hx {

struct PlayAnimationOptions {
    int clip = 0;
    float speed = 1;  ///< Negative runs back.
    float delay = 0;
    float endDelay = 0;
    Element* parentAnimation = nullptr;
    int clipCount = 1;
    bool resetCurrent = true;
    bool ignoreWithSameParams = true;
    int animateToHotspot = -1;
};

/// The forerunners of `Playback` and `Hotspots`. The controller does not step these animations: whoever starts one
/// moves it, sets it Finished and raises its event.
struct OlderPlayback {
    /// False while one runs, and when it would repeat the one that just finished.
    static bool playAnimation(Element* element, const PlayAnimationOptions& options = {});
    /// True when one ran.
    static bool stopAnimation(Element* element);
    static void playReversed(Element* element, bool resetCurrent = true);

    static void hotspotRepeatUniform(Element* element, int sides, float length = 1);
    static void hotspotClampUniform(Element* element, int sides, float length = 1);
    static float hotspotIntervalSize(const Element* element);
    static int getCurrentHotspot(const Element* element);
    static float getHotspotValue(const Element* element, int hotspot);
};

}  // namespace hx
