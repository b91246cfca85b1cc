/*
 * Fades a cover image and a text in while two colliders' bounds overlap, and out once they part.
 * Paths read from the data become components at start; each update then tests the overlap, moves
 * one timer and derives the opacity from it.
 */
#include "network/ColliderScreenBlocker.h"

#include <algorithm>

#include "engine/core/Data.h"
#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hx {

void ColliderScreenBlocker::read(const Data& data) {
    data.read("fadeTime", fadeTime);
    data.read("cover", coverPath);
    data.read("text", textPath);
    data.read("trigger", triggerPath);
    // The negated test also rejects NaN; onUpdate divides by this value and clamps to it.
    if (!(fadeTime > 0)) throw DataError("fadeTime must be more than 0");
}

void ColliderScreenBlocker::onStart() {
    const auto find = [](const std::string& path) { return path.empty() ? nullptr : Scenes::find(path); };
    if (SceneObject* cover = find(coverPath)) screenCover = cover->get<ui::Image>();
    if (SceneObject* text = find(textPath)) screenCoverText = text->get<ui::Text>();
    if (SceneObject* trigger = find(triggerPath)) triggerCollider = trigger->get<Collider>();
    isTriggerColliderInside = false;
    setBlockerGraphicsAlpha(0);
    fadeTimer = 0;
}

// The engine has no physics of bodies, so the step that reports what stays inside a trigger is this test of bounds.
void ColliderScreenBlocker::checkTriggerVolume() {
    // Cleared first, so that a missing or stopped collider counts as outside and the cover fades
    // out.
    isTriggerColliderInside = false;
    const Collider* volume = object().get<Collider>();
    if (!volume || !volume->isRunning() || !triggerCollider || !triggerCollider->isRunning()) return;
    const Bounds a = volume->worldBounds(), b = triggerCollider->worldBounds();
    // Partial overlap is enough, and touching counts: 0..2 meets 2..3.
    isTriggerColliderInside = glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

void ColliderScreenBlocker::onUpdate() {
    // Every step of the game is a step of its physics too.
    checkTriggerVolume();
    // A reversal continues from the current opacity. The clamp lands on exactly 0, which
    // isBlocking compares with.
    fadeTimer = std::clamp(fadeTimer + (isTriggerColliderInside ? Time::deltaTime : -Time::deltaTime), 0.0f, fadeTime);
    // With fadeTime 0.5, 0.25 seconds inside give 0.33.
    setBlockerGraphicsAlpha(fadeTimer / fadeTime * coverAlpha);
}

void ColliderScreenBlocker::setBlockerGraphicsAlpha(float alpha) {
    if (screenCover) screenCover->color.a = alpha;
    if (screenCoverText) screenCoverText->color.a = alpha;
}

HX_SCRIPT(ColliderScreenBlocker);

}  // namespace hx
