/*
 * Lets a drag on the table top turn the whole cage, on a real table and outside two-player levels.
 * CageRotationInit registers the cage and borrows an element of BoxFrame as its handle;
 * CageRotationUpdate then turns the cage while that handle has the focus.
 */
#include "boxgame/BoxTable.h"

#include "boxgame/BoxCommon.h"
#include "boxgame/BoxFrame.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr int ticksPerTurn = 20;

bool tableTurns() {
    return box::standsOnRealTable() && !box::isTwoPlayerLevel();
}

}  // namespace

void BoxTable::CageRotationInit() {
    cageElement = tableTopElement = nullptr;
    if (!tableTurns()) return;

    tableTopElement = BoxFrame::sanityDirtSoundElement;
    Collider::addFitted(*tableTopElement->gameObject);
    cageElement = LevelBase::registerElement("Cage", Game::instance->cage);
    LevelBase::setHotspots(cageElement, 4, {.circular = true});
    LevelBase::setVibration(cageElement, true, ticksPerTurn);
}

void BoxTable::CageRotationUpdate() {
    // The references are static and may come from an earlier level, so they are dropped before
    // use.
    if (!tableTurns()) cageElement = tableTopElement = nullptr;
    if (!cageElement) return;

    if (tableTopElement->focused) {
        // The focus is on the table top and not on the cage, hence the override.
        LevelBase::rotateAbove(cageElement, {.speed = -1, .deadZoneMin = 0.2f, .overrideFocusedCheck = true});
    }
    if (LevelBase::currentEventType == InteractionEvent::ResetCage) cageElement->current = 0;
    // The value counts whole turns: 0.25 is 90 degrees.
    cageElement->gameObject->setLocalRotation(euler(0, cageElement->current * 360, 0));
}

}  // namespace hx
