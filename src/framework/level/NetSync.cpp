/*
 * Shares the puzzle's turn and small typed messages between two players. `initBaseMP` must have
 * registered the cage before its rotation is processed. Incoming messages wait in one queue per
 * type, and each poll removes one.
 */
#include "framework/level/NetSync.h"

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/level/LevelHost.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"

namespace hx {
namespace {

template <class Message>
std::optional<Message> takeOldest(std::deque<Message>& queue) {
    if (queue.empty()) return std::nullopt;
    // Copied out before the pop, which destroys the element that `front` refers to.
    const Message oldest = queue.front();
    queue.pop_front();
    return oldest;
}

}  // namespace

void NetSync::initBaseMP() {
    cageElement = LevelBase::registerElement("Cage", LevelHost::get().cage());
    if (!cageElement) return;
    cageElement->controlsOwnVisibility = true;
    cageElement->dontSync = false;
    LevelBase::initCageRotation(cageElement);
}

void NetSync::processCageBaseRotationMP(Element* tableTop) {
    if (touch(tableTop)) LevelBase::processCageBaseRotationNew(cageElement, tableTop);
    // Applied even when this player is not touching the table, so a `current` changed elsewhere
    // still shows. A value of 0.25 gives 90 degrees about the puzzle's own vertical axis, on top
    // of which comes the table's turn.
    cageElement->gameObject->setLocalRotation(LevelHost::get().tableTurn() * euler(0, cageElement->current * 360, 0));
}

bool NetSync::touch(Element* element) {
    if (!element->focused || element->claimLost >= 0) return false;
    element->owner = Owner::You;
    return true;
}

bool NetSync::isPriviliged() {
    // With no partner connected the answer is true whatever `isKing` says.
    return NetClient::partnerCount() == 0 || NetClient::isKing;
}

std::optional<NetInt> NetSync::pollNetInt() {
    return takeOldest(netInts);
}

std::optional<NetVector3> NetSync::pollNetVector3() {
    return takeOldest(netVector3);
}

void NetSync::syncNetInt(int type, int number) {
    NetClient::sendPackage({NetPackageType::Int, SerializedNetInt::write(NetInt{type, number})}, true);
}

void NetSync::syncNetVector3(int type, Vec3 vector) {
    NetClient::sendPackage(
        {NetPackageType::Vector3, SerializedNetVector3::write(NetVector3{type, vector.x, vector.y, vector.z})}, true);
}

}  // namespace hx
