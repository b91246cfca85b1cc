/*
 * Flies a collected gem to its socket as a small simulation that advances by one fixed time step
 * for each call of `flyGem`. A step pulls, turns, brakes, moves and resizes the gem, then tests
 * whether it has arrived. On arrival `land` hides the gem, shows and animates the socket in its
 * place, and clears `flyTarget`, so `flyGem` needs a gem that still has one. The velocity and the
 * tumble live in the element between steps. Landed sockets gather in `Game::playingPlacedGems`,
 * where `calmPlacedGems` finds them.
 */
#include "game/GemFlight.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {

namespace {

constexpr float dt = Time::deltaTime;

// Lengths and what is measured in them shrink with the puzzle in AR.
constexpr float PULL = 2;
constexpr float ALIGN_DISTANCE = 0.2f;
constexpr float APPROACH_DISTANCE = 0.4f;
constexpr float CAGE_RADIUS = 0.7f;
constexpr float BRAKING_DISTANCE = 0.75f;
constexpr float GROWTH = 0.4f;
constexpr float LANDING_GAP = 0.003f;

constexpr float PUSH = 3;
constexpr float STRAIGHT_ACROSS = 0.1f;  ///< Sine of the widest angle off the line through the axis that still counts.
constexpr float TUMBLE_SPEED = 90;
constexpr float ALIGN_SPEED = 180;
constexpr float NEAR_DAMPING = 15;
constexpr float FAR_DAMPING = 1.25f;
constexpr float LANDING_ANGLE = 2;
constexpr Color LANDING_GLOW = rgb(0xe2491f);
constexpr float GLOW_TIME = 1;

ParticleSystem* sparkleOf(const Element& element) {
    return element.gameObject->getInChildren<ParticleSystem>();
}

// Pushed straight out from the axis while pulled straight through it, a gem across from its socket would hang at the
// edge of the cleared space for good. Near that line the push also carries it round, to the side the socket is on, and
// fades out as the pull takes over the turning.
Vec3 roundTheAxis(Vec3 outward, Vec3 toSocket) {
    const Vec3 across = normalized(projectOnPlane(toSocket, axis::up));
    // With the socket on the gem's own side of the axis, push and pull do not cancel, and nothing
    // sideways is needed.
    if (dot(across, outward) >= 0) return Vec3(0);
    const Vec3 side = normalized(cross(axis::up, outward));
    const float aside = dot(across, side);
    // The weight is 1 on the line through the axis, 0.5 at a sine of 0.05 and 0 from 0.1 on, so
    // the sideways push fades without a jump. Exactly on the line `side` itself is taken, so the
    // gem still gets moved off it.
    const float weight = 1 - std::abs(aside) / STRAIGHT_ACROSS;
    return weight > 0 ? (aside < 0 ? -side : side) * weight : Vec3(0);
}

void steer(Element& gem, const SceneObject& socket, float scale) {
    SceneObject& object = *gem.gameObject;
    const Vec3 toSocket = socket.position() - object.position();
    const float gap = length(toSocket);
    gem.flyVelocity += normalized(toSocket) * PULL * scale * dt;

    const Quat rotation = object.rotation();
    // Far from the socket the goal is the gem's own rotation turned further, which moves along
    // with it, so the tumble goes on. Within 0.2 the goal is the socket's rotation.
    object.setRotation(gap > ALIGN_DISTANCE * scale
                           ? rotateTowards(rotation, rotation * gem.flyRotationVelocity, TUMBLE_SPEED * dt)
                           : rotateTowards(rotation, socket.rotation(), ALIGN_SPEED * dt));

    // The push ends 0.4 from the socket, so that a socket inside the cleared radius can still be
    // reached.
    if (gem.flyCageElement && gap > APPROACH_DISTANCE * scale) {
        const Vec3 outward = projectOnPlane(object.position() - gem.flyCageElement->gameObject->position(), axis::up);
        if (length(outward) < CAGE_RADIUS * scale) {
            gem.flyVelocity += (normalized(outward) + roundTheAxis(outward, toSocket)) * PUSH * dt;
            gem.flyRotationVelocity = Random::rules.rotation();
        }
    }

    // Braking grows towards the socket: the damping is 1.25 at a gap of 0.75, 8.125 at a quarter
    // of that, and 15 at the socket. The exponential factor stays above zero, so damping alone
    // cannot reverse the velocity.
    const float damping = lerp(NEAR_DAMPING, FAR_DAMPING, std::sqrt(gap / (BRAKING_DISTANCE * scale)));
    gem.flyVelocity *= std::exp(-damping * dt);
    object.translate(gem.flyVelocity * dt);
    object.setLocalScale(moveTowards(object.localScale(), socket.localScale(), GROWTH * scale * dt));
}

// Place, size and angle must all match, since each closes at its own rate and the swap of gem for
// socket would otherwise show.
bool hasArrived(const SceneObject& gem, const SceneObject& socket, float scale) {
    return distance(gem.position(), socket.position()) < LANDING_GAP * scale &&
           distance(gem.localScale(), socket.localScale()) < LANDING_GAP * scale &&
           angleBetween(gem.rotation(), socket.rotation()) < LANDING_ANGLE;
}

void land(Element& gem, Element& socket) {
    Audio::playSound(Game::instance->audioLib->diamondLand);
    if (ParticleSystem* sparkle = sparkleOf(gem)) sparkle->stop();

    LevelBase::setVisible(&socket, true);
    socket.gameObject->setActive(true);
    socket.usable = false;
    if (auto* renderer = socket.gameObject->get<MeshRenderer>()) {
        renderer->material.emissionColor = LANDING_GLOW;
        Tween::field(renderer, renderer->material.emissionColor, rgb(0), GLOW_TIME);
    }

    // Only the renderer goes off; the gem's object lives on as a child of the socket.
    if (auto* renderer = gem.gameObject->get<MeshRenderer>()) renderer->setEnabled(false);
    gem.usable = false;
    gem.gameObject->setParent(socket.gameObject);
    gem.flyTarget = nullptr;

    LevelBase::play(&socket, {.speed = 2});
    if (ParticleSystem* sparkle = sparkleOf(socket)) sparkle->play();
    Game::playingPlacedGems.emplace_back(&socket);
}

}  // namespace

void flyGem(Element& gem) {
    Element& socket = *gem.flyTarget;
    const float scale = Game::isArMode() ? Game::cageArScale : 1;
    steer(gem, *socket.gameObject, scale);
    if (hasArrived(*gem.gameObject, *socket.gameObject, scale)) land(gem, socket);
}

void calmPlacedGems() {
    // Finished sockets stay in the list and are simply stopped again on the next call.
    for (const Element* socket : Game::playingPlacedGems) {
        if (!socket || !LevelBase::isAtEnd(socket)) continue;
        if (ParticleSystem* sparkle = sparkleOf(*socket)) sparkle->stop();
    }
}

}  // namespace hx
