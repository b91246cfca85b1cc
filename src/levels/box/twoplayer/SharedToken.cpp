/*
 * Drags a token along points here and carries its place to the other device by messages. process()
 * drags first, then sends the new place and, when pressed() says so, the index of the nearest
 * point; the two receive() overloads apply such messages. `lastPlace` joins both directions:
 * tellPlace() measures each move against it.
 */
#include "levels/box/twoplayer/SharedToken.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace hx {

// Reads `setup`, since `given` has already been moved from; this relies on `setup` being declared
// before `lastPlace`.
SharedToken::SharedToken(Setup given) : setup(std::move(given)), lastPlace(setup.token->gameObject->localPosition()) {}

bool SharedToken::process(const ElementList& taken) {
    Element* token = setup.token;
    if (setup.waitsForPartner && isHeldByPartner()) return false;
    // The finger is followed on the plane that faces the device.
    const Vec3 facing = Game::instance->sceneCamera->object().forward();
    if (setup.network) {
        dragAlongPointNetwork(token, *setup.network, facing,
                              {.taken = taken, .maxSpeed = setup.maxSpeed, .snapSpeed = setup.snapSpeed});
    } else {
        dragAlongPointList(token, setup.points, facing,
                           {.taken = taken, .maxSpeed = setup.maxSpeed, .snapSpeed = setup.snapSpeed});
    }
    if (!setup.tellsOnlyOwn || token->owner == Owner::You) tellPlace();
    if (pressed(token)) syncNetInt(setup.restMessage, nearest());
    return true;
}

void SharedToken::tellPlace() {
    const Vec3 place = setup.token->gameObject->localPosition();
    // Small moves add up, as `lastPlace` changes only on a send: with a `sendDistance` of 0.1, two
    // steps of 0.06 in one direction send once, after the second.
    if (distance(place, lastPlace) <= setup.sendDistance) return;
    syncNetVector3(setup.placeMessage, place);
    lastPlace = place;
}

bool SharedToken::receive(const NetInt& message) {
    if (message.type != setup.restMessage) return false;
    // A point of this token's own: the number comes from the other device.
    if (message.number < 0 || message.number >= std::ssize(setup.points)) return true;
    SceneObject& token = *setup.token->gameObject;
    token.setParent(setup.points[static_cast<size_t>(message.number)]->gameObject.get(), Keep::LocalPose);
    // Zero in the space of its new parent puts the token exactly on the point.
    token.setLocalPosition(Vec3{0});
    return true;
}

bool SharedToken::receive(const NetVector3& message) {
    if (message.type != setup.placeMessage) return false;
    const Vec3 place{message.x, message.y, message.z};
    setup.token->gameObject->setLocalPosition(place);
    // Not sent back.
    lastPlace = place;
    return true;
}

bool SharedToken::isHeldByPartner() const {
    // Ownership alone is not enough: the partner's claim must also still have time left.
    return setup.token->owner == Owner::Somebody && setup.token->claimLost > 0;
}

int SharedToken::nearest() const {
    return indexOf(setup.points, getClosestElement(setup.token, setup.points));
}

}  // namespace hx
