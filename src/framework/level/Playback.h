#pragma once

#include "engine/math/Geometry.h"
#include "framework/Element.h"

namespace hx {

struct PlayOptions {
    float speed = 1;  ///< 1 runs the clip in its own time. Stays positive when running back.
    int clip = -1;    ///< Another clip starts at 0; -1 keeps the clip.
    float delay = 0;  ///< Seconds.
    int target = -1;  ///< Hotspot to run to; -1 is the last one, or the first when the speed is not above 0.
    int start = -1;   ///< Hotspot to start from; -1 starts where the element is.
    bool supressAudio = false;
    bool canPlaySameAudio = false;  ///< Sounds even when the call repeats the last one.
};

struct AnimateToEndOptions {
    float speed = 1;
    bool makeUnusable = true;
    bool ignoreUsable = false;
    bool ignoreFocused = false;
    bool ignoreAnimating = false;
};

/// Lets an element's `current` run by itself. The controller does the moving and raises Animation on arrival.
struct Playback {
    /// The element that arrived; meaningful during its Animation event.
    static inline Ref<Element> animationEnded;

    /// Runs toward a hotspot. An element that is already there still raises its Animation event.
    static void play(Element* element, const PlayOptions& options = {});
    static void stop(Element* element) { element->animating = false; }
    static void reset(Element* element) { element->current = 0; }

    /// Lets a free element that was left past `limit` finish its travel; true when that starts.
    static bool animateToEnd(Element* element, float limit, const AnimateToEndOptions& options = {});

    /// Stops, and goes to the start of the clip.
    static void setClip(Element* element, int animationClip);
    /// Changes clip and position; a running animation runs on.
    static void setAnimationClip(Element* element, int animationClip, float current = 0);

    /// Moves `current`, wrapping or clamping it, and answers the change that was applied.
    static float offset(Element* element, float delta, bool setOwner = false);

    static bool isClip(const Element* element, int value) { return element->animationClip == value; }
    static bool isPlaying(const Element* element) { return element->animating; }
    /// True during the Animation event of this element.
    static bool hasEnded(const Element* element);
    /// True while the element plays a clip that turns it a quarter or more.
    static bool turnsOver(const Element* element);
    /// True where a touch on the element, this far along the ray, would pass through solid drawing while a part that
    /// carries it turns over, or through the turning part's own drawing when it does not carry it: the turn sweeps what
    /// the part carries behind its drawing, or that of what stands round it, and a door that swings open still stands
    /// before what it covers until it rests, while no collider keeps the finger off. At rest, and on the turning part
    /// itself, touches are as they are.
    static bool isShieldedByTurn(const Element* element, const Ray& ray, float distance);

    /// Dissolves every material of the element's object as far as its `current`: 0 whole, 1 gone. Unlike the
    /// controller's `animateDissolve`, which follows `current` on the first material alone, this reaches all of them,
    /// each time it is called.
    static void dissolveAll(const Element* element);
};

}  // namespace hx
