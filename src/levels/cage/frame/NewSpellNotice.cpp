/*
 * Raises a spell's notice once its close-up is reached, then loops a ghost hand from the wand's
 * inventory slot to the target. process tries announce until it succeeds, and showedSpellLearned
 * then both ends the tries and lets the ghost appear. The ghost is driven by a progress from 0 to
 * 1 that starts afresh each time the hand is hidden.
 */
#include "levels/cage/frame/NewSpellNotice.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

/// The order of `Game::newSpellShown`.
constexpr std::array notices{GestureType::Reveal, GestureType::Fire, GestureType::Unlock, GestureType::Freeze,
                             GestureType::Force};
// With the rest below, the hand waits 0.6 s at each end and travels for 1.2 s.
constexpr float ghostSeconds = 2.4f;
/// The share of that time for which the hand rests at either end.
constexpr float ghostRest = 0.25f;
constexpr int wandSlot = 0;

}  // namespace

NewSpellNotice::NewSpellNotice(Element* camera, GestureType spell, Element* target, Element* opened)
    : camera(camera),
      spell(spell),
      target(target),
      opened(opened),
      ghost(Game::instance->canvas->require<ui::Group>("WandGhost")) {}

void NewSpellNotice::process() {
    // Limited to the update event because moveGhost adds the frame time; doing so on other events
    // as well would hurry the hand.
    if (LevelBase::currentEventType == InteractionEvent::Update) moveGhost();
    if (!showedSpellLearned) announce();
}

// The save does not record finished cages, so the notice comes in every play.
void NewSpellNotice::announce() {
    if (!Game::isZoomCamera(camera) || (opened && !LevelBase::isAtEnd(opened))) return;
    Game& game = *Game::instance;
    if (!LevelBase::closeEnough(game.sceneCamera->object().position(), LevelBase::getPosition(camera))) return;
    // The spell's rank in `notices` picks the flag, so Freeze sets entry 3; the two orders have to
    // stay the same.
    game.newSpellShown.at(std::ranges::find(notices, spell) - notices.begin()) = true;
    showedSpellLearned = true;
}

// The hand gives way while the notice is open or the player already holds an item or the wand.
bool NewSpellNotice::isWandAwaited() const {
    const bool busy = Game::instance->newSpellScreenActive || LevelBase::selectedItem || LevelBase::wandElement;
    return showedSpellLearned && !busy && Game::getZoomCamera() == camera && target->usable && target->visible;
}

void NewSpellNotice::moveGhost() {
    const bool shown = isWandAwaited();
    ghost->object().setActive(shown);
    ghostProgress = shown ? std::fmod(ghostProgress + Time::deltaTime / ghostSeconds, 1.0f) : 0;
    if (!shown) return;

    const Vec2 slot = Game::instance->inventorySlots[wandSlot]->screenCenter();
    const Vec2 goal = Game::worldToPixels(LevelBase::getPosition(target));
    // Progress 0.25 gives 0, 0.5 gives one half and 0.75 gives 1; the clamp holds the hand still
    // outside that range.
    const float way = smoothStep(clamp01((ghostProgress - ghostRest) / (1 - 2 * ghostRest)));
    ghost->rect().setScreenPosition(lerp(slot, goal, way));
    // Full from about 0.11 to 0.89 of the loop and zero at both ends, so the fades fall within the
    // rests and the jump back to the slot is not seen.
    ghost->alpha = std::min(3 * std::sin(pi * ghostProgress), 1.0f);
}

}  // namespace hx
