/*
 * Starts and stops clip animations by writing an element's animation fields, and converts between
 * an element's `current` and hotspot numbers. Nothing here advances `current` with time: a started
 * element stays Playing until `stopAnimation` or other code changes its state. The hotspot
 * functions share the type, count and length that the uniform setters fill in.
 */
#include "framework/older/OlderPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "framework/level/ClipSounds.h"

namespace hx {
namespace {

// Speeds are compared by sign alone: after a run at 2, a start at 1 is a repeat, one at -1 is not.
// A speed of 0 never counts as a repeat.
bool repeatsLast(const Element* element, const PlayAnimationOptions& options) {
    const bool sameWay =
        (element->animationSpeed > 0 && options.speed > 0) || (element->animationSpeed < 0 && options.speed < 0);
    return element->animationState == AnimationState::Finished && element->animationClip == options.clip &&
           element->animateToHotspot == options.animateToHotspot && sameWay;
}

void playStartSound(const Element* element) {
    const AudioTag* tag = element->gameObject->get<AudioTag>();
    if (!tag || !tag->enabled()) return;
    // The exact comparison works because a start with `resetCurrent` has just written 0 or 1. An
    // animation resumed at 0.4 stays silent.
    const bool forwardFromStart = element->animationSpeed > 0 && element->current == 0;
    const bool backFromEnd = element->animationSpeed < 0 && element->current == 1;
    if (forwardFromStart || backFromEnd)
        playSounds(soundsForClip(*tag, element->animationClip, backFromEnd), tag->mixerGroup, false);
}

void setUniformLayout(Element* element, HotspotType type, int sides, float length) {
    element->hotspotsLength = length;
    element->hotspotCount = sides;
    element->hotspotType = type;
}

}  // namespace

bool OlderPlayback::playAnimation(Element* element, const PlayAnimationOptions& options) {
    if (element->animationState == AnimationState::Playing) return false;
    if (options.ignoreWithSameParams && repeatsLast(element, options)) return false;

    element->animationParent = options.parentAnimation;
    element->animationState = AnimationState::Playing;
    element->animationClip = options.clip;
    element->animationClipCount = options.clipCount;
    element->animationSpeed = options.speed;
    element->animateToHotspot = options.animateToHotspot;
    if (options.resetCurrent) element->current = options.speed > 0 ? 0 : 1;
    // Has to follow the assignments, since the sound depends on the new clip, speed and `current`.
    playStartSound(element);
    return true;
}

bool OlderPlayback::stopAnimation(Element* element) {
    const bool wasPlaying = element->animationState == AnimationState::Playing;
    element->animationState = AnimationState::Stopped;
    return wasPlaying;
}

void OlderPlayback::playReversed(Element* element, bool resetCurrent) {
    // Zero has no opposite, so it becomes 1.
    const float speed = element->animationSpeed == 0 ? 1 : -element->animationSpeed;
    playAnimation(element, {.speed = speed, .resetCurrent = resetCurrent});
}

void OlderPlayback::hotspotRepeatUniform(Element* element, int sides, float length) {
    setUniformLayout(element, HotspotType::RepeatUniform, sides, length);
}

void OlderPlayback::hotspotClampUniform(Element* element, int sides, float length) {
    setUniformLayout(element, HotspotType::ClampUniform, sides, length);
}

float OlderPlayback::hotspotIntervalSize(const Element* element) {
    return element->hotspotsLength / static_cast<float>(element->hotspotCount);
}

int OlderPlayback::getCurrentHotspot(const Element* element) {
    const float length = element->hotspotsLength;
    // Also keeps the interval division and the modulo below away from a count of zero.
    if (element->hotspotType == HotspotType::None || element->hotspotCount <= 0 || length <= 0) return 0;

    const auto nearest = [&](float value) { return roundToInt(value / hotspotIntervalSize(element)); };
    if (element->hotspotType == HotspotType::ClampUniform) return nearest(std::clamp(element->current, 0.0f, length));
    // With length 1 and 4 hotspots, 0.9 is 3.6 intervals and rounds to 4. The modulo wraps that to
    // 0, while the clamped layout above answers 4, its far end.
    return nearest(repeat(element->current, length)) % element->hotspotCount;
}

float OlderPlayback::getHotspotValue(const Element* element, int hotspot) {
    return hotspotIntervalSize(element) * static_cast<float>(hotspot);
}

}  // namespace hx
