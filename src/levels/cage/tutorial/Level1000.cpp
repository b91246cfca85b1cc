// The set-up, the order of the work in each event, and the lessons that both courses give.
#include "levels/cage/tutorial/Level1000.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/level/CageDoor.h"
#include "game/Game.h"
#include "levels/box/tutorial/Ghost.h"

namespace hx {
namespace {

constexpr float keyTurnSpeed = -1.8f;
constexpr float keyTurnLimit = 0.95f;
constexpr int keyTurnClip = 1;
/// From the middle of the Reveal figure to where its stroke starts, in shares of the figure's size.
constexpr float spellStartShare = 0.378f;

}  // namespace

void Level1000::init() {
    initBase();
    initLevel();
    initCageRotation(rotatorCage);
    initKey(keySolved);
    keySolved->visible = false;
    // The whole cage's view is for the finish alone, and no area leads to it.
    registerZoomArea(nullptr, camWholeCage);

    level.reset(new Level1000());
    // The stroke that turns the camera goes across the table's lit floor, on which the finger alone is faint.
    level->hud.swipeLane = true;
    // On a table the device near the door may face another station, with the lock out of the picture.
    level->hud.carryIntoView = true;
    if (Game::isNormalMode()) Game::setCameraRestrictions({.move = &level->moveToSliderBoxRestriction, .noZoom = true});
    keyDissolve->animateDissolve = true;
    for (const Element* each : {ghostSlider, ghostCoins, ghostCoins2, ghostWandPickup, ghostSetKey, ghostCoinPickup,
                                ghostmagicZoom, ghostKey})
        sync(each);
    level->wandParticles = stickEmpty->gameObject->getInChildren<ParticleSystem>();
    level->seatGlow = box2->gameObject->require("SeatGlow");
    level->seatGlow->setActive(false);
    level->wandRing = rotatorCage->gameObject->require("WandRing");
    level->wandRing->setActive(false);
    level->keyTurnArrow = doorCage->gameObject->require("KeyTurnArrow");
    level->keyTurnArrow->setActive(false);
    level->spellTraceStart = magicHint->gameObject->toLocal(empLearnSpellAnim->gameObject->position());
}

void Level1000::processEvent(InteractionEvent type) {
    currentEventType = type;
    processCagePlaceAnimationNew(helloCageList, topMask, cageBlack, CageBaseEmpty, hiddenBase);
    processCageBaseRotationNew(rotatorCage, baseRotationCollider, -1);
    if (Game::isNormalMode()) {
        level->processNormalModeTutorial();
    } else {
        level->processArModeTutorial();
    }
    level->traceOnSpellScreen();
    level->hud.process();
    numberPlacementSteps();
    processDoor();
    keepUnzoomButton();
}

bool Level1000::isCamNearElement(const Element* element, float distance) {
    const Vec3 device = Game::instance->sceneCamera->object().position();
    return hx::distance(element->gameObject->position(), device) < distance;
}

void Level1000::processDoor() {
    const Ref<Element> door = doorCage;
    processCageDoorKeyNew(keySolved, itemKey, {door}, keyHole,
                          {.wholeCageZoomCam = camWholeCage,
                           .turnSpeed = keyTurnSpeed,
                           .turnLimit = keyTurnLimit,
                           .particles = emptyFinishedParticles->gameObject->getInChildren<ParticleSystem>()});
    // The key arrives twice: in the lock, when the bird comes to the door, and at the end of its turn, when it flies.
    if (!hasEnded(keySolved)) return;
    const bool open = levelCompleted;
    rotatorCage->gameObject->forEach<Animator>([&](Animator& each) { each.setTrigger(open ? "DoorOpen" : "KeyIn"); });
}

// On a table the guide's first line shows while the box is still being stood, under the placement's card: the card
// is numbered first and the line second.
void Level1000::numberPlacementSteps() {
    const SetupState state = Game::currentSetupState2;
    const bool placing = state != SetupState::None && state != SetupState::SetupDone;
    Game::instance->tutorialSteps->setActive(placing && Game::instance->tutorialTextBackground->object().activeSelf());
}

// A close-up that the rules allow to be left brings its back button, which the rules may have hidden in another.
void Level1000::keepUnzoomButton() {
    if (Game::cameraZoomed && !Game::cameraRestrictions.noBack && !levelCompleted)
        Game::instance->unzoomButton->setActive(true);
}

void Level1000::say(std::string_view key) {
    lessonText = key;
    if (!hasLeftLesson) hud.setTutorialText(key);
}

void Level1000::itemGhost(Element* item, Element* place) {
    hud.setFingerGhostItemPlace(item, place);
    seatGlow->setActive(place == coin2Place.get());
    wandRing->setActive(place == magicHint.get());
}

void Level1000::traceOnSpellScreen() {
    hud.followAt.reset();
    Game& game = *Game::instance;
    // The figure's start is marked only while the finger traces it.
    game.markSpellStart(std::nullopt, GestureType::Reveal);
    const bool screenUp = wandElement == magicCastZoom.get() && !levelCompleted;
    // The sign on the box comes back if the screen closes before the spell is cast; once cast, it is gone.
    if (!magicCastZoom->usable) return;
    magicHint->visible = !screenUp && wandBoxSolved;
    const ui::Image& figure = *game.magicOff;
    if (!screenUp || !figure.object().activeInHierarchy()) return;
    // Once the figure is drawn the spell's name shows over it, and the finger is done.
    if (game.magicText->object().activeInHierarchy()) return hud.setGhostFollowElement(nullptr);
    const Vec2 middle(Game::worldToPixels(magicHint->gameObject->position()));
    const Vec2 start(Game::worldToPixels(magicHint->gameObject->toWorld(spellTraceStart)));
    const Vec2 finger(Game::worldToPixels(empLearnSpellAnim->gameObject->position()));
    const float drawnStart = distance(start, middle);
    if (drawnStart < 1) return;
    const ui::Area area = ui::screenArea(&figure.object());
    const float scale = area.size().x * spellStartShare / drawnStart;
    hud.followAt = area.center() + (finger - middle) * scale;
    // The text asks for the stroke from the bright dot, which the pale figure alone does not draw.
    game.markSpellStart(area.center() + (start - middle) * scale, GestureType::Reveal);
}

void Level1000::sync(const Element* ghost) {
    ghost::syncElementAlphaWithAnimation(ghost);
}

void Level1000::replayWhenAtRest(Element* ghost) {
    if (isAtEnd(ghost) && !ghost->animating) replay(ghost);
}

bool Level1000::takeCoin() {
    if (coinSlider->focused) {
        reset(ghostSlider);
    } else if (hasEnded(ghostSlider)) {
        replay(ghostSlider);
    }
    sync(ghostSlider);
    dragLinear(coinSlider);
    if (animateToEnd(coinSlider, 0.5f)) {
        ghost::cancel(ghostSlider);
        sync(ghostSlider);
        coinBox->gameObject->require("SlideArrow")->setActive(false);
        coinPickup->usable = true;
        say("tutorialTakeCoin");
        play(ghostCoinPickup);
    }
    if (coinPickup->usable) {
        replayWhenAtRest(ghostCoinPickup);
        sync(ghostCoinPickup);
    }
    if (!checkTakeItem(coinPickup, itemCoin2)) return false;
    ghostCoinPickup->visible = false;
    sliderBoxSolved = true;
    return true;
}

bool Level1000::placeCoin() {
    if (!checkItemPlaced(itemCoin2, coin2Place)) return false;
    setVisible(coin1Placed, true);
    clearText();
    play(coin1Placed);
    itemGhostOff();
    return true;
}

void Level1000::openWandBox() {
    if (wandPickup->usable || !isAtEnd(door2, 0.5f)) return;
    wandPickup->usable = true;
    say("tutorialTakeWand");
    play(ghostWandPickup);
}

bool Level1000::castReveal() {
    if (!checkSpell(magicCastZoom, GestureType::Reveal)) return false;
    clearWandTarget();
    magicCastZoom->usable = false;
    setVisible(magicHint, false);
    play(keyDissolve);
    clearText();
    return true;
}

void Level1000::offerKey() {
    Key->usable = true;
    say("tutorialTakeKey");
}

void Level1000::keyIsIn() {
    say("tutorialRotateKey");
    play(empRo1);
    play(empRo2);
    hud.setGhostFollowElement(empRo2);
    keyTurnArrow->setActive(true);
    keyAllTheWayIn = true;
}

bool Level1000::keyHasTurned() {
    if (hasEnded(empRo1)) {
        replay(empRo1);
        replay(empRo2);
    }
    if (!isClip(keySolved, keyTurnClip) || !isAtEnd(keySolved)) return false;
    stopKeyTurnGhost();
    keyRotated = true;
    return true;
}

void Level1000::stopKeyTurnGhost() {
    for (Element* each : {empRo1, empRo2}) ghost::cancel(each);
    hud.setGhostFollowElement(nullptr);
    keyTurnArrow->setActive(false);
}

HX_LEVEL(Level1000)

}  // namespace hx
