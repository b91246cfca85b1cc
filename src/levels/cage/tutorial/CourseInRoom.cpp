// The lesson with the game's own camera: it may only turn to the next station, then only zoom into that, and it stays
// in the close-up until the station's task is done.
#include <utility>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/box/tutorial/Ghost.h"
#include "levels/cage/tutorial/Level1000.h"

namespace hx {
namespace {

using Swipe = TutorialHud::Swipe;

}  // namespace

// Every step is called in every event, and the progress flags decide which of them act. The order
// follows the course, as a step may set the flag that the next one reads in the same event.
// `followCloseUp` comes before the steps because it settles `hasLeftLesson`, and `say` withholds
// its text while that is set.
void Level1000::processNormalModeTutorial() {
    for (const Station* each : {&sliderBox, &wandBox, &revealBox, &cageDoor}) sync(each->pointingGhost);
    followCloseUp();
    // The rail for this first turn is already set in `init`, so `swipeTo` is not needed.
    // `introCamDone` then serves `arriveAt` as the slider box's `turned` flag.
    if (!introCamDone && !Game::isCamInIntroMode()) {
        say("tutorialSwipe");
        hud.showRotateCamGhost(sliderBox.swipeGhost);
        introCamDone = true;
    }
    toSliderBox();
    atSliderBox();
    toWandBox();
    atWandBox();
    toRevealBox();
    atRevealBox();
    toCageDoor();
    atCageDoor();
    turningKey();
}

void Level1000::approach(const Station& station) {
    Game::setCameraRestrictions({.move = &zoomRestriction, .zoomArea = station.zoomArea});
    say("tutorialMoveCloser");
    hud.showRotateCamGhost(Swipe::None);
    play(station.pointingGhost);
}

// Sets the level's progress flag through the station's pointer, so `arriveAt` answers false from
// the next event on. Setting `lesson` puts the close-up under the watch of `followCloseUp`.
void Level1000::work(const Station& station) {
    Game::setCameraRestrictions({.move = &zoomRestriction, .noZoom = true, .noBack = true});
    *station.zoomed = true;
    lesson = &station;
}

void Level1000::offerWayBack() {
    Game::setCameraRestrictions({.move = &zoomRestriction, .noZoom = true});
    say("tutorialBack");
    hud.showBackButtonHint();
    // Without a lesson `followCloseUp` does nothing, so leaving the close-up no longer brings a
    // call to come back.
    lesson = nullptr;
}

void Level1000::swipeTo(const Station& station) {
    Game::setCameraRestrictions({.move = station.swipe, .noZoom = true});
    say("tutorialSwipe");
    hud.showRotateCamGhost(station.swipeGhost);
    hud.hideBackButtonHint();
}

void Level1000::followCloseUp() {
    if (!lesson || levelCompleted) return;
    if (Game::cameraZoomed) {
        // The exchanges make each change act once: this one in the event of the return, the one
        // below in the event of leaving.
        if (!std::exchange(hasLeftLesson, false)) return;
        Game::setCameraRestrictions({.move = &zoomRestriction, .noZoom = true, .noBack = true});
        lesson->pointingGhost->visible = false;
        say(lessonText);
    } else if (std::exchange(hasLeftLesson, true)) {
        if (hasEnded(lesson->pointingGhost)) replay(lesson->pointingGhost);
    } else {
        Game::setCameraRestrictions({.move = &zoomRestriction, .zoomArea = lesson->zoomArea});
        // Goes straight to the hud: `say` would overwrite `lessonText`, which is needed on return,
        // and would show nothing now that `hasLeftLesson` is set.
        hud.setTutorialText("tutorialMoveCloser");
        lesson->pointingGhost->visible = true;
        replay(lesson->pointingGhost);
    }
    hud.fingerSuspended = hasLeftLesson;
}

void Level1000::turnTowards(const Station& station, bool ready, bool& turned) {
    if (!ready || turned || Game::cameraZoomed) return;
    turned = true;
    swipeTo(station);
}

// Works in two stages, remembered in `stopped` and the station's `zoomed` flag. Once the turned
// camera has snapped, zooming is allowed and the pointing mark repeats. When the camera is zoomed,
// `work` sets the flag, so true is returned a single time.
bool Level1000::arriveAt(const Station& station, bool turned, bool& stopped) {
    if (turned && !stopped && Game::isRestrictedCameraSnapped()) {
        stopped = true;
        approach(station);
    }
    if (!stopped || *station.zoomed) return false;
    replayWhenAtRest(station.pointingGhost);
    if (!Game::cameraZoomed) return false;
    work(station);
    // Else it is not hidden: once it stops starting over it ends its run, and fades with it.
    if (station.hidesMark) station.pointingGhost->visible = false;
    return true;
}

void Level1000::toSliderBox() {
    if (!arriveAt(sliderBox, introCamDone, camMovedToSliderBox)) return;
    coinSlider->usable = true;
    play(ghostSlider);
    say("tutorialDrag");
}

void Level1000::atSliderBox() {
    // `takeCoin` also moves the slider and its marks, so the flags must be tested before it to
    // keep it from running outside this step.
    if (camZoomedToSliderBox && !sliderBoxSolved && takeCoin()) offerWayBack();
}

void Level1000::toWandBox() {
    turnTowards(wandBox, sliderBoxSolved, sliderBoxZoomedOut);
    if (!arriveAt(wandBox, sliderBoxZoomedOut, camMovedToWandBox)) return;
    say("tutorialPlaceCoin");
    itemGhost(itemCoin2, coin2Place);
}

void Level1000::atWandBox() {
    if (!camZoomedToWandBox || wandBoxSolved) return;
    placeCoin();
    // The door waits for the coin's run to end, and `openWandBox` in turn waits for the door
    // before the wand can be taken.
    if (hasEnded(coin1Placed)) {
        play(door2);
        if (wandParticles) wandParticles->play();
    }
    openWandBox();
    if (hasEnded(ghostWandPickup) && !ghostWandPickup->animating) replay(ghostWandPickup);
    sync(ghostWandPickup);
    if (!checkTakeItem(wandPickup, itemWand)) return;
    ghostWandPickup->visible = false;
    wandBoxSolved = true;
    offerWayBack();
    if (wandParticles) wandParticles->stop();
}

void Level1000::toRevealBox() {
    turnTowards(revealBox, wandBoxSolved, wandBoxZoomedOut);
    if (!arriveAt(revealBox, wandBoxZoomedOut, camMovedToRevealBox)) return;
    itemGhost(itemWand, magicHint);
    say("tutorialUseWand");
}

void Level1000::atRevealBox() {
    if (!camZoomedToRevealBox || revealBoxSolved) return;
    if (updateWandTarget(itemWand, magicCastZoom)) {
        // The cancel button stays off until `castReveal` succeeds, which switches it back on
        // below.
        Game::instance->cancelSpellButton->setActive(false);
        itemGhostOff();
        play(empLearnSpellAnim);
        hud.setGhostFollowElement(empLearnSpellAnim);
        say("tutorialUseCastSpell");
    }
    if (hasEnded(empLearnSpellAnim)) replay(empLearnSpellAnim);
    if (castReveal()) {
        Game::instance->cancelSpellButton->setActive(true);
        hud.setGhostFollowElement(nullptr);
        ghost::cancel(empLearnSpellAnim);
        play(ghostKey);
    }
    // `offerKey` makes the key usable, which closes this test for later events and opens the block
    // below in the same one.
    if (!Key->usable && isAtEnd(keyDissolve, 0.5f)) offerKey();
    // Until the key can be taken its mark runs unseen.
    if (Key->usable) {
        sync(ghostKey);
        if (isAtEnd(ghostKey)) replay(ghostKey);
    }
    if (!checkTakeItem(Key, itemKey)) return;
    ghostKey->visible = false;
    revealBoxSolved = true;
    offerWayBack();
}

void Level1000::toCageDoor() {
    turnTowards(cageDoor, revealBoxSolved, revealBoxZoomedOut);
    if (!arriveAt(cageDoor, revealBoxZoomedOut, camMovedToCageDoor)) return;
    say("tutorialInsertKey");
    itemGhost(itemKey, keyHole);
}

void Level1000::atCageDoor() {
    if (!camZoomedToCageDoor || keyPlaced || !checkItemPlaced(itemKey, keyHole)) return;
    // The key leaves the bag, but stays in hand for the door, which slides it in in this same event.
    clearText();
    itemGhostOff();
    keyPlaced = true;
}

void Level1000::turningKey() {
    // `keyIsIn` waits for the end of clip 0 and sets `keyAllTheWayIn`, so the line below already
    // runs in this event. `keyHasTurned` then repeats the finger's run until clip 1 is at its end,
    // and sets `keyRotated`, which stops the calls.
    if (keyPlaced && !keyAllTheWayIn && hasEnded(keySolved) && isClip(keySolved, 0)) keyIsIn();
    if (keyAllTheWayIn && !keyRotated) keyHasTurned();
}

}  // namespace hx
