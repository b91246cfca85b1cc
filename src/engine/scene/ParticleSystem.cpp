/*
 * Emits particles and computes where each one is from its birth values and flight time, instead of
 * moving it step by step. `play`, `emit` and `onUpdate` give birth through `spawn`, `onUpdate`
 * also ages and removes, and `appendSprites` evaluates the paths and curves for drawing. `scatter`
 * starts new flights from the present places, so it first turns the present state into birth
 * values.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("particles", ParticleSystem);

namespace {

// The share of the gap to `startColor` that each step closes; with short steps, less than 1% of it
// is left after a second.
constexpr float colorFollowShare = 5 * Time::deltaTime;
constexpr float twinkleRadiansPerSecond = 9;

float draw(Vec2 range) {
    return Random::effects.range(range.x, range.y);
}

Vec3 pointIn(ParticleSettings::Shape shape) {
    using enum ParticleSettings::Shape;
    const auto onCircle = [](float radius) {
        const float angle = draw({0, 2 * pi});
        return radius * Vec3(std::cos(angle), 0, std::sin(angle));
    };
    switch (shape) {
        case Point: break;
        case Sphere: return Random::effects.insideUnitSphere();
        case Box: return {draw({-1, 1}), draw({-1, 1}), draw({-1, 1})};
        // The square root spreads points evenly over the area: a quarter of the draws fall below
        // 0.25, and so within radius 0.5, which holds a quarter of the disc.
        case Disc: return onCircle(std::sqrt(draw({0, 1})));
        case Ring: return onCircle(1);
    }
    return Vec3(0);
}

Vec3 headingFrom(Vec3 origin, const ParticleSettings& settings) {
    const Vec3 anywhere = Random::effects.onUnitSphere();
    const Vec3 heading = normalized(isZero(settings.direction) ? origin : settings.direction);
    // Without a set direction, an origin at the centre, as a point shape gives, has no way
    // outwards, so a random heading serves.
    if (isZero(heading)) return anywhere;
    const float stray = radians(settings.spread) * std::sqrt(draw({0, 1}));
    // Turns the heading by `stray` towards a random perpendicular. Both vectors have length 1 and
    // are at right angles, so the result has length 1 too and the drawn speed holds.
    return heading * std::cos(stray) + normalized(projectOnPlane(anywhere, heading)) * std::sin(stray);
}

// A sprite has a single size, so an uneven scale is averaged: 1, 2 and -3 give 2.
float meanScale(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.worldScale());
    return (scale.x + scale.y + scale.z) / 3;
}

}  // namespace

void ParticleSettings::read(const Data& data) {
    data.read("shape", shape, {"point", "sphere", "box", "disc", "ring"});
    data.read("radius", radius);
    data.read("rate", rate);
    data.read("burst", burst);
    data.read("duration", duration);
    data.read("autoPlay", autoPlay);
    data.read("prewarm", prewarm);
    data.read("worldSpace", worldSpace);
    data.read("life", life);
    data.read("size", size);
    data.read("speed", speed);
    data.read("spin", spin);
    data.read("direction", direction);
    data.read("spread", spread);
    data.read("drag", drag);
    data.read("drift", drift);
    data.read("gravity", gravity);
    data.read("swirl", swirl);
    data.read("wander", wander);
    data.read("sizeOverLife", sizeOverLife);
    data.read("alphaOverLife", alphaOverLife);
    data.read("endTint", endTint);
    data.read("twinkle", twinkle);
    data.read("aspect", aspect);
    if (data.has("floor")) floor = data["floor"].as<float>();
    data.read("additive", additive);
    data.read("picture", picture);
    // `spawn` divides by the drawn life, so zero must not get through.
    if (life.x <= 0 || life.y < life.x) data.fail("expected a life above 0, the shortest first");
}

void ParticleSystem::read(const Data& data) {
    settings.read(data);
    data.read("color", startColor);
}

void ParticleSystem::onEnable() {
    shownColor_ = startColor;
    if (settings.autoPlay) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    playTime_ = due_ = 0;
    // Room for the fullest it can get, so that no later step allocates.
    const int steady = static_cast<int>(settings.rate * (settings.life.y + Time::deltaTime)) + 2;
    // At a rate of 10 and a longest life of 2, `steady` is 22 while a step is under a tenth of a
    // second: 20 alive and 2 to spare.
    particles_.reserve(std::min<size_t>(steady + settings.burst, mostParticles));
    emit(settings.burst);
    if (settings.prewarm && settings.rate > 0) {
        // Particle i gets the age it would have if born i / rate seconds ago. `spawn` drops those
        // whose drawn life is already over, which thins out the older ages as a long run would.
        for (int i = 0; i < steady; ++i) spawn(static_cast<float>(i) / settings.rate);
    }
}

void ParticleSystem::emit(int count, Vec3 offset) {
    for (int i = 0; i < count; ++i) spawn(0, offset);
}

void ParticleSystem::spawn(float age, Vec3 offset) {
    const float life = draw(settings.life);
    if (age >= life || particles_.size() >= mostParticles) return;
    // With none alive no colour change can be seen, so the new ones start at `startColor` instead
    // of fading from an old colour.
    if (particles_.empty()) shownColor_ = startColor;

    Particle particle{.flightTime = age, .progress = age / life, .pace = 1 / life};
    particle.origin = pointIn(settings.shape) * settings.radius;
    particle.velocity = headingFrom(particle.origin, settings) * draw(settings.speed);
    // Added only after the heading is drawn, which would otherwise point away from the unshifted
    // centre.
    particle.origin += offset;
    particle.size = draw(settings.size);
    particle.spin = radians(draw(settings.spin)) * sign(draw({-1, 1}));
    particle.angle = particle.spin == 0 ? 0 : draw({0, 2 * pi});
    particle.phase = draw({0, 100});
    // Bakes in the object's pose at birth, which lets the particle stay behind. Otherwise
    // `appendSprites` applies the pose of the moment.
    if (settings.worldSpace) {
        particle.origin = object().toWorld(particle.origin);
        // A w of 0 leaves out the object's position but keeps its rotation and scale.
        particle.velocity = object().worldMatrix() * Vec4(particle.velocity, 0);
        particle.size *= meanScale(object());
    }
    particles_.push_back(particle);
}

void ParticleSystem::onUpdate() {
    // Runs backwards because the last particle fills the gap of a dead one: it has been aged in
    // this pass already, so none is skipped or aged twice. The order of particles is not kept.
    for (size_t i = particles_.size(); i-- > 0;) {
        Particle& particle = particles_[i];
        particle.flightTime += Time::deltaTime;
        particle.progress += particle.pace * Time::deltaTime;
        if (particle.progress < 1) continue;
        particle = particles_.back();
        particles_.pop_back();
    }
    shownColor_ = lerp(shownColor_, startColor, colorFollowShare);

    if (!playing_) return;
    // `due_` carries the fraction over: at 2.5 births a step, the first step gives 2 and the next
    // 3.
    for (due_ += settings.rate * Time::deltaTime; due_ >= 1; --due_) spawn(0);
    playTime_ += Time::deltaTime;
    // Without a rate, playing ends at the first step, so a system that only bursts can be played
    // again.
    if (settings.rate <= 0 || (settings.duration > 0 && playTime_ >= settings.duration)) stop();
}

void ParticleSystem::scatter(const Scatter& how) {
    for (Particle& particle : particles_) {
        // The place, angle and speed all depend on `flightTime`, so they must be settled before it
        // is set to 0.
        particle.origin = positionOf(particle);
        particle.angle += particle.spin * particle.flightTime;
        particle.velocity *= how.speedFactor * std::exp(-settings.drag * particle.flightTime);
        particle.spin *= how.spinFactor;
        particle.flightTime = 0;
        // Spreads the rest of the life over `remainingLife`, which must be above 0: at progress
        // 0.6 with 2 seconds left, the pace is 0.2. Progress itself stays, so size and fading
        // carry on without a jump.
        particle.pace = (1 - particle.progress) / how.remainingLife;
    }
}

Vec3 ParticleSystem::positionOf(const Particle& particle) const {
    const float time = particle.flightTime;
    // The distance covered at a speed that decays exponentially, per unit of starting speed. It
    // nears 1 / drag: with a drag of 2, never more than half a second's worth. Zero drag would
    // divide by zero, so plain time stands in.
    const float coasting = settings.drag > 0 ? (1 - std::exp(-settings.drag * time)) / settings.drag : time;
    Vec3 position = particle.origin + particle.velocity * coasting + settings.drift * time;
    position.y -= settings.gravity * time * time / 2;
    if (settings.wander > 0) {
        const Vec3 phases = Vec3(1, 2, 3) * particle.phase;
        // Subtracting the sine at time 0 makes the meander start at nothing, so a particle does
        // not jump at birth or after `scatter`.
        position += (glm::sin(phases + Vec3(1.1f, 0.8f, 1.3f) * time) - glm::sin(phases)) * (settings.wander / 2);
    }
    if (settings.swirl == 0) return position;
    const Vec3 pivot = settings.worldSpace ? object().position() : Vec3(0);
    return pivot + angleAxis(settings.swirl * time, axis::up) * (position - pivot);
}

void ParticleSystem::appendSprites(std::vector<Sprite>& sprites) const {
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : object().worldMatrix();
    const float scale = settings.worldSpace ? 1 : meanScale(object());
    std::optional<float> floor;
    if (settings.floor) floor = object().toWorld({0, *settings.floor, 0}).y;
    for (const Particle& particle : particles_) {
        // From 0 to 1; a `twinkle` of 0.5 thus lets the alpha swing between half and full.
        const float flicker = (1 + std::sin(particle.phase + particle.flightTime * twinkleRadiansPerSecond)) / 2;
        Color color = shownColor_ * lerp(Color(1), settings.endTint, particle.progress);
        color.a *= settings.alphaOverLife.evaluate(particle.progress) * (1 - settings.twinkle * flicker);
        sprites.push_back({.position = toWorld * Vec4(positionOf(particle), 1),
                           .size = particle.size * scale * settings.sizeOverLife.evaluate(particle.progress),
                           .angle = particle.angle + particle.spin * particle.flightTime,
                           .color = color,
                           .floor = floor});
    }
}

}  // namespace hx
