#include "framework/level/Playback.h"

#include <algorithm>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "framework/PlayerSave.h"
#include "framework/level/ClipSounds.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/ElementRegistry.h"
#include "framework/level/LevelHost.h"
#include "framework/level/LevelPointer.h"

namespace hx {
namespace {

/// A part that turns at least this far in its clip turns over what it carries.
constexpr float turnOverDegrees = 90;
/// Drawing that stands less than this proud of a control does not shield it.
constexpr float trimDepth = 0.006f;

/// Whether solid drawing that is not the element's own, and lies within the given object when there is one, meets the
/// ray nearer than the distance. An area's own drawing is that of the element that it takes touches for.
bool drawingBefore(const Element& element, const Ray& ray, float distance, SceneObject* within = nullptr) {
    // Gathered only once some drawing lies in the way, since most rays meet none.
    std::vector<const SceneObject*> own;
    const auto isOwn = [&](const SceneObject& object) {
        if (own.empty()) {
            own.push_back(element.gameObject);
            for (const Element* each : ElementRegistry::elements) {
                if (each->area == &element) own.push_back(each->gameObject);
            }
        }
        return std::ranges::any_of(own, [&](const SceneObject* mine) { return object.isWithin(mine); });
    };
    bool found = false;
    const auto look = [&](const MeshRenderer& renderer) {
        const SceneObject& object = renderer.object();
        if (found || !renderer.mesh || !renderer.enabled() || renderer.material.blend != Blend::Opaque ||
            renderer.material.cutoff >= 1 || !object.activeInHierarchy())
            return;
        const auto reach = ray.hitBounds(renderer.worldBounds());
        if (!reach || *reach >= distance - trimDepth || isOwn(object)) return;
        const auto hit = renderer.mesh->hit(ray.transformed(inverse(object.worldMatrix())));
        found = hit && *hit < distance - trimDepth;
    };
    if (within) {
        within->forEach<MeshRenderer>(look);
    } else {
        for (const MeshRenderer* renderer : MeshRenderer::all()) look(*renderer);
    }
    return found;
}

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

bool Playback::turnsOver(const Element* element) {
    const AnimationFile* keyframes = LevelHost::get().keyframes();
    if (!element->animating || element->timelineIndex < 0 || !keyframes) return false;
    const Timeline& timeline = keyframes->timelines.at(element->timelineIndex);
    const auto rotationAt = [&](float time) {
        return AnimationSystem::sampleFrameAtTime(time, timeline, AnimationClamp::Clamp).rotation;
    };
    const float start = timeline.clipStart(element->animationClip);
    return angleBetween(rotationAt(start), rotationAt(timeline.clipEnd(element->animationClip))) >= turnOverDegrees;
}

bool Playback::isShieldedByTurn(const Element* element, const Ray& ray, float distance) {
    // A turn sweeps what the part carries behind drawing, and a door that swings open, though it can no longer be
    // touched, stands before what it covers until it rests.
    return std::ranges::any_of(ElementRegistry::elements, [&](const Element* part) {
        if (!part->animating || part == element || part->area == element || !turnsOver(part)) return false;
        const bool carried = element->gameObject->isWithin(part->gameObject);
        return drawingBefore(*element, ray, distance, carried ? nullptr : part->gameObject);
    });
}

void Playback::dissolveAll(const Element* element) {
    if (auto* renderer = element->gameObject->get<MeshRenderer>()) renderer->setCutoff(element->current);
}

}  // namespace hx
