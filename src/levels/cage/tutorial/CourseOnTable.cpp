// The lesson on a real table. Each station opens as the device comes near it, and closes again, with a call to come
// back, when the device leaves before its task is done; what was done there stays done.
#include "levels/box/tutorial/Ghost.h"
#include "levels/cage/tutorial/Level1000.h"

namespace hx {
namespace {

/// From the device to a station's reference point, in the world's units, where the cage stands at a quarter of its
/// size. The slider box and the reveal box keep their task open a little further out than they open it.
constexpr float nearEnough = 0.25f;
constexpr float stillNearSliderBox = 0.3f;
constexpr float stillNearWandBox = 0.25f;
constexpr float stillNearRevealBox = 0.3f;
constexpr float stillNearCageDoor = 0.25f;

}  // namespace

void Level1000::processArModeTutorial() {
    firstMessage();
    towardsSliderBox();
    atSliderBoxOnTable();
    towardsWandBox();
    atWandBoxOnTable();
    // The coin's run into its seat may end while the device is away: the door opens all the same.
    if (hasEnded(coin1Placed)) play(door2);
    towardsRevealBox();
    atRevealBoxOnTable();
    towardsCageDoor();
    atCageDoorOnTable();
    turningKeyOnTable();
    // The reveal box is told by its glowing sign, so the maps draw the sign on its side, and the door by its lock,
    // which stands up on the cage over the box's sides. Near the door the task opens whichever way the device faces, so
    // the map still points round to the lock while it is out of the picture, until the key is in, with no call to step
    // nearer.
    Element* const target = walkTarget();
    hud.showWayRound(target, rotatorCage,
                     {.walkUp = !camMovedToCageDoorAR,
                      .sign = target == keyDissolve.get(),
                      .lock = target == keyHole.get(),
                      .untilInView = camMovedToCageDoorAR});
}

Element* Level1000::walkTarget() {
    if (!sliderBoxSolved) return camMovedToSliderBoxAR ? nullptr : coinBox;
    if (!wandBoxSolved) return camMovedToWandBoxAR ? nullptr : box2;
    if (!revealBoxSolved) return camMovedToRevealBoxAR ? nullptr : keyDissolve;
    return keyPlaced || keyRotated ? nullptr : keyHole;
}

void Level1000::firstMessage() {
    if (firstTutorialMsgShownAR) return;
    say("tutorialMoveToBoxAR");
    firstTutorialMsgShownAR = true;
    play(ghostCoins);
}

void Level1000::towardsSliderBox() {
    if (!camMovedToSliderBoxAR) {
        if (hasEnded(ghostCoins)) replay(ghostCoins);
        if (isCamNearElement(coinBox, nearEnough)) {
            camMovedToSliderBoxAR = true;
            coinSlider->usable = true;
            play(ghostSlider);
            say("tutorialDrag");
        }
    }
    sync(ghostCoins);
}

void Level1000::atSliderBoxOnTable() {
    if (!camMovedToSliderBoxAR || sliderBoxSolved) return;
    if (!isCamNearElement(coinBox, stillNearSliderBox)) {
        camMovedToSliderBoxAR = false;
        coinSlider->usable = false;
        ghost::cancel(ghostSlider);
        play(ghostCoins);
        say("tutorialMoveToBoxAR");
        return;
    }
    if (!takeCoin()) return;
    say("tutorialMoveToBoxAR");
    play(ghostCoins2);
}

void Level1000::towardsWandBox() {
    if (sliderBoxSolved && !camMovedToWandBoxAR) {
        if (hasEnded(ghostCoins2)) replay(ghostCoins2);
        if (isCamNearElement(box2, nearEnough)) {
            camMovedToWandBoxAR = true;
            if (coin1Placed->visible) {
                // The coin was placed on an earlier visit.
                say("tutorialTakeWand");
                play(ghostWandPickup);
            } else {
                itemGhost(itemCoin2, coin2Place);
                say("tutorialPlaceCoin");
            }
        }
    }
    if (wandPickup->usable) replayWhenAtRest(ghostWandPickup);
    sync(ghostWandPickup);
    sync(ghostCoins2);
}

void Level1000::atWandBoxOnTable() {
    if (!camMovedToWandBoxAR || wandBoxSolved) return;
    if (!isCamNearElement(box2, stillNearWandBox)) {
        play(ghostCoins2);
        itemGhostOff();
        say("tutorialMoveToBoxAR");
        camMovedToWandBoxAR = false;
        return;
    }
    placeCoin();
    openWandBox();
    if (!checkTakeItem(wandPickup, itemWand)) return;
    say("tutorialMoveToMagicAR");
    wandBoxSolved = true;
    ghostWandPickup->visible = false;
    play(ghostmagicZoom);
}

void Level1000::towardsRevealBox() {
    if (!wandBoxSolved || camMovedToRevealBoxAR) {
        ghostmagicZoom->visible = false;
        return;
    }
    if (isCamNearElement(keyDissolve, nearEnough)) {
        if (isAtStart(keyDissolve)) {
            itemGhost(itemWand, magicHint);
            say("tutorialUseWand");
        } else {
            say("tutorialTakeKey");
        }
        camMovedToRevealBoxAR = true;
        ghostmagicZoom->visible = false;
    } else {
        ghostmagicZoom->visible = true;
    }
    replayWhenAtRest(ghostmagicZoom);
    sync(ghostmagicZoom);
}

void Level1000::atRevealBoxOnTable() {
    if (!camMovedToRevealBoxAR || revealBoxSolved) return;
    if (!isCamNearElement(keyDissolve, stillNearRevealBox)) {
        itemGhostOff();
        say("tutorialMoveToMagicAR");
        clearWandTarget();
        camMovedToRevealBoxAR = false;
        return;
    }
    if (updateWandTarget(itemWand, magicCastZoom)) {
        itemGhostOff();
        say("tutorialUseCastSpell");
    }
    castReveal();
    if (!Key->usable && isAtEnd(keyDissolve, 0.5f)) {
        offerKey();
        play(ghostKey);
    }
    replayWhenAtRest(ghostKey);
    sync(ghostKey);
    if (!checkTakeItem(Key, itemKey)) return;
    say("tutorialMoveToDoorsAR");
    revealBoxSolved = true;
    ghostKey->visible = false;
    play(ghostSetKey);
}

void Level1000::towardsCageDoor() {
    if (!revealBoxSolved || camMovedToCageDoorAR) {
        ghostSetKey->visible = false;
    } else if (isCamNearElement(keyHole, nearEnough)) {
        if (isClip(keySolved, 0)) {
            say("tutorialInsertKey");
            itemGhost(itemKey, keyHole);
        } else {
            keyIsIn();
        }
        camMovedToCageDoorAR = true;
        ghostSetKey->visible = false;
    } else {
        ghostSetKey->visible = true;
    }
}

bool Level1000::leftCageDoor() {
    if (isCamNearElement(keyHole, stillNearCageDoor)) {
        ghostSetKey->visible = false;
        return false;
    }
    say("tutorialMoveToDoorsAR");
    stopKeyTurnGhost();
    itemGhostOff();
    camMovedToCageDoorAR = false;
    ghostSetKey->visible = true;
    return true;
}

void Level1000::atCageDoorOnTable() {
    if (camMovedToCageDoorAR && !keyPlaced && !leftCageDoor() && checkItemPlaced(itemKey, keyHole)) {
        clearText();
        itemGhostOff();
        keyPlaced = true;
    }
    // It runs in a loop from the first event on, hidden or not.
    if (!ghostSetKey->animating) replay(ghostSetKey);
    sync(ghostSetKey);
}

void Level1000::turningKeyOnTable() {
    if (camMovedToCageDoorAR && keyPlaced && !keyAllTheWayIn && hasEnded(keySolved) && isClip(keySolved, 0)) {
        itemGhostOff();
        keyIsIn();
    }
    if (camMovedToCageDoorAR && keyAllTheWayIn && !keyRotated && !leftCageDoor()) keyHasTurned();
}

}  // namespace hx
