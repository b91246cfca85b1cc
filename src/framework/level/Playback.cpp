#include "framework/level/Playback.h"

#include <algorithm>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "framework/level/ClipSounds.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/LevelHost.h"
#include "framework/level/LevelPointer.h"

namespace hx {
namespace {

/// Levels put their parts in place during the camera's opening flight, and must not be heard doing it.
bool soundsAllowed() {
    const LevelHost& host = LevelHost::get();
    return host.inMenu() || PlayerSave::current->gameMode == GameMode::AR || !host.openingFlight();
}

void playStartSound(const Element* element) {
    const AudioTag* tag = element->gameObject ? element->gameObject->get<AudioTag>() : nullptr;
    if (!tag || !soundsAllowed()) return;
    const bool belowTarget = element->current < element->hotspots.at(element->animTargetHotspot);
    const bool reversed = (element->animSpeed > 0) != belowTarget;
    playSounds(soundsForClip(*tag, element->animationClip, reversed), tag->mixerGroup, true);
}

}  // namespace

void Playback::play(Element* element, const PlayOptions& options) {
    const int naturalTarget = options.speed > 0 ? static_cast<int>(element->hotspots.size()) - 1 : 0;
    const int target = options.target == -1 ? naturalTarget : options.target;
    const bool newClip = options.clip != -1 && options.clip != element->animationClip;
    const bool changed = newClip || options.speed != element->animSpeed || options.delay != element->animDelay ||
                         target != element->animTargetHotspot;

    if (options.start != -1) element->current = element->hotspots.at(options.start);
    if (newClip) {
        element->current = 0;
        element->animationClip = options.clip;
    }
    element->owner = Owner::You;
    element->animSpeed = options.speed;
    element->animTargetHotspot = target;
    element->animDelay = options.delay;
    element->animating = true;

    if (!options.supressAudio && (changed || options.canPlaySameAudio)) playStartSound(element);
}

bool Playback::animateToEnd(Element* element, float limit, const AnimateToEndOptions& options) {
    if (element->animating && !options.ignoreAnimating) return false;
    if (element->focused && !options.ignoreFocused) return false;
    if (!element->usable && !options.ignoreUsable) return false;
    if (element->current <= limit) return false;

    play(element, {.speed = options.speed});
    if (options.makeUnusable) element->focused = element->usable = false;
    return true;
}

void Playback::setClip(Element* element, int animationClip) {
    element->current = 0;
    element->animating = false;
    element->animationClip = animationClip;
}

void Playback::setAnimationClip(Element* element, int animationClip, float current) {
    element->animationState = AnimationState::Stopped;
    element->animationClip = animationClip;
    element->current = current;
}

float Playback::offset(Element* element, float delta, bool setOwner) {
    if (setOwner) element->owner = Owner::You;
    const float before = element->current;
    if (element->circular) {
        element->current = drag::wrapUnit(before + delta);
        return delta;
    }
    element->current = std::clamp(before + delta, 0.0f, 1.0f);
    return element->current - before;
}

bool Playback::hasEnded(const Element* element) {
    return LevelPointer::currentEventType == InteractionEvent::Animation && animationEnded == element;
}

void Playback::dissolveAll(const Element* element) {
    if (auto* renderer = element->gameObject->get<MeshRenderer>()) renderer->setCutoff(element->current);
}

}  // namespace hx
