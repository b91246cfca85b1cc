/*
 * Drives each element's `current` value and carries the result over to its scene object.
 * startElements binds elements to timelines, sounds and materials. In a frame stepAnimations runs
 * first and moves the playing elements; presentElements then snaps idle ones towards a hotspot and
 * updates pose and material where something changed. The past-frame values stored at the end of
 * presentElements are what the next frame's changes are measured against.
 */
#include "game/GameElements.h"

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "game/GemFlight.h"

namespace hx {

namespace {

/// Moves `current` by at most `step`, the short way on a circle. True when it stands exactly on the target; a move
/// across the seam is wrapped first, and so arrives a frame later.
bool advance(Element& element, float target, float step) {
    // From 0.9 to 0.1 the gap is -0.8, so the target becomes 1.1 and the element goes up by 0.2
    // instead of down by 0.8. On arrival the wrap below turns 1.1 into 0.1, which differs from the
    // shifted target, hence the extra frame.
    if (element.circular && std::abs(target - element.current) > 0.5f) target -= sign(target - element.current);
    element.current = moveTowards(element.current, target, step);
    if (element.circular) element.current -= std::floor(element.current);
    return element.current == target;
}

/// A play may name a hotspot that a later `setHotspots` has taken away.
float targetOf(const Element& element) {
    const int last = static_cast<int>(element.hotspots.size()) - 1;
    // Without hotspots the target is the present value, so the play counts as arrived at its first
    // step. Otherwise the index is clamped: with three hotspots, 5 is read as 2.
    return last < 0 ? element.current : element.hotspots[std::clamp(element.animTargetHotspot, 0, last)];
}

/// True when the move leads into the range of another hotspot.
bool snap(Element& element) {
    // A playing element is moved by stepAnimations, so snapping must not pull at the same value.
    if (element.hotspotSnapSpeed == 0 || element.animating || element.focused || element.hotspots.empty()) return false;
    advance(element, element.hotspots[LevelBase::getHotspot(&element)], element.hotspotSnapSpeed * Time::deltaTime);
    // Compares with the value at the end of the last frame, not with the one before this snap, so
    // a crossing caused by other code since then counts too.
    return LevelBase::getHotspot(&element) != LevelBase::getHotspot(&element, element.currentPastFrame);
}

Material* animatedMaterial(const Element& element) {
    // A negative animateMaterialTo means that the glow is not animated. Callers take null as
    // nothing to do, which also covers an object without a renderer.
    if (element.animateMaterialTo < 0 && !element.animateDissolve && !element.animateSpellHintFade) return nullptr;
    auto* const renderer = element.gameObject->get<MeshRenderer>();
    return renderer ? &renderer->material : nullptr;
}

void animateMaterial(const Element& element) {
    Material* const material = animatedMaterial(element);
    if (!material) return;
    if (element.animateMaterialTo >= 0) {
        // Computed from the stored original colour, so repeated calls do not pile up. With
        // animateMaterialTo 2 and `current` 0.5 the original colour results.
        material->emissionColor = element.originalEmissionColor * element.animateMaterialTo * element.current;
    }
    if (element.animateDissolve) material->cutoff = element.current;
    if (element.animateSpellHintFade) {
        material->maxOpacity = element.current * element.animateFadeDefaultMaxOpacity;
        material->minOpacity = element.current * element.animateFadeDefaultMinOpacity;
    }
}

void startMaterial(Element& element) {
    Material* const material = animatedMaterial(element);
    if (!material) return;
    // A glow that is only added to the picture would be lost against a bright real room.
    if (element.animateMaterialTo >= 0 && Game::isArMode() && material->name.find("HintEmit") != std::string::npos) {
        *material = Material{.name = "HintEmitAR", .blend = Blend::Alpha};
    }
    if (element.animateSpellHintFade) {
        // The defaults have to be read before animateMaterial scales the opacities by `current`;
        // read afterwards, they would already be reduced.
        element.animateFadeDefaultMaxOpacity = material->maxOpacity;
        element.animateFadeDefaultMinOpacity = material->minOpacity;
    }
    animateMaterial(element);
}

void playTagged(const Element& element, AudioClips AudioTag::*clips, bool loop) {
    const auto* const tag = element.gameObject->get<AudioTag>();
    if (tag && !(tag->*clips).empty()) Audio::playRandomSound(tag->*clips, {.loop = loop, .group = tag->mixerGroup});
}

}  // namespace

void GameElements::startElements() {
    for (Element* element : LevelBase::elements) {
        element->timelineIndex = AnimationSystem::timelineIndexForName(levelAnimation, element->localName);
        playTagged(*element, &AudioTag::loop, true);
        startMaterial(*element);
    }
}

void GameElements::stepAnimations() {
    // By index: the level's handler runs inside this loop, and may register more elements.
    for (int i = 0; i < LevelBase::elementCount; ++i) {
        Element& element = *LevelBase::elements[i];
        if (!element.animating) continue;
        // The frame that uses up the delay does not move the element yet; motion begins in the
        // next one, and any overshoot is dropped.
        if (element.animDelay > 0) {
            element.animDelay -= Time::deltaTime;
            continue;
        }
        const float length = element.timelineIndex < 0
                                 ? 1
                                 : levelAnimation.timelines[element.timelineIndex].clipLength(element.animationClip);
        // The step is a share of the clip: 0.02 s at speed 1 in a 2 s clip gives 0.01. Without a
        // timeline the clip counts as 1 s long, and a clip of length zero arrives at once.
        const float step = length > 0 ? Time::deltaTime * element.animSpeed / length : infinity;
        if (!advance(element, targetOf(element), step)) continue;

        // Cleared before the event is sent, so a handler can start a new play on the same element
        // without having it switched off here afterwards.
        element.animating = false;
        LevelBase::animationEnded = &element;
        Game::instance->sendEvent(InteractionEvent::Animation);
    }
}

void GameElements::presentElements() {
    for (int i = 0; i < LevelBase::elementCount; ++i) {
        Element& element = *LevelBase::elements[i];
        SceneObject* const object = element.gameObject;
        if (!object) continue;
        if (object->activeSelf() != element.visible && !element.controlsOwnVisibility)
            object->setActive(element.visible);

        // Must come before the comparison below, so that a snap in this frame is also posed and
        // shown in this frame.
        const bool crossed = snap(element);
        const bool moved = element.current != element.currentPastFrame;
        if (moved) animateMaterial(element);
        // A new clip needs a new pose even if `current` stayed the same, because the same share
        // then falls on another time of the timeline.
        if (moved || element.animationClip != element.animClipPastFrame) pose(element);
        if (crossed) playTagged(element, &AudioTag::hotspot, false);
        element.currentPastFrame = element.current;
        element.animClipPastFrame = element.animationClip;

        if (element.flyTarget) flyGem(element);
    }
    calmPlacedGems();
}

void GameElements::pose(const Element& element) const {
    // A negative index marks an element without keyframes; its transform is left alone.
    if (element.timelineIndex < 0) return;
    const Timeline& timeline = levelAnimation.timelines[element.timelineIndex];
    // The clips lie one after another in a timeline. For a clip that starts at 4 s and lasts 2 s,
    // `current` 0.25 gives 4.5 s.
    const float time =
        timeline.clipStart(element.animationClip) + timeline.clipLength(element.animationClip) * element.current;
    AnimationSystem::animateTransform(element.gameObject, time, timeline, AnimationClamp::Clamp);
}

}  // namespace hx
