/*
 * Stores a trail's points while an emitter shows them, and ends the trail by scattering its
 * particles. The points alone decide whether the trail is empty; the particles are only its
 * picture.
 */
#include "game/spells/Trail.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ParticleSystem.h"

namespace hx {

namespace {

constexpr ParticleSystem::Scatter BURST{.speedFactor = 100, .spinFactor = 20, .remainingLife = 1};
constexpr float BURST_GRAVITY = 0.01f;

}  // namespace

HX_SCRIPT(Trail);

void Trail::read(const Data& data) {
    data.read("particlesPerSegment", particlesPerSegment);
}

void Trail::onAwake() {
    particles = object().require<ParticleSystem>("Emitter");
}

// The emitter itself stays put: its particles move with it, and so with the camera.
void Trail::MoveTo(Vec3 point, bool draw) {
    points.push_back(point);
    if (draw) particles->emit(particlesPerSegment, point);
}

std::vector<Vec2> Trail::GetPointsOnPlane() const {
    // Building a Vec2 from a Vec3 drops z.
    return {points.begin(), points.end()};
}

void Trail::Destroy() {
    points.clear();
    if (particles->particleCount() == 0) return;
    // The burst plays on a copy that is removed after its one second of life, so the emitter can
    // be cleared at once for the next trail.
    SceneObject* const copy = particles->object().clone(&object());
    auto* const burst = copy->get<ParticleSystem>();
    burst->settings.gravity = BURST_GRAVITY;
    burst->scatter(BURST);
    copy->destroy(BURST.remainingLife);
    particles->clear();
}

}  // namespace hx
