// The last cage: its set-up, and the steps of its five chains on every event.
#include "levels/cage/final/Level1001.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/LightBeam.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr float keyDoorRadius = 0.05f;
// Serves two purposes: the tolerance for counting a part as nearly at its start or end, and, in
// processSlidersDoor, the half turn beyond which a change of position is read as a wrap. Changing
// it shifts both.
constexpr float halfWay = 0.5f;
constexpr float keyTurnLimit = 0.25f;
constexpr float slidersOpenTolerance = 0.25f;
constexpr float lettersFadeSpeed = 4;
constexpr int rotatorStops = 8;
constexpr int cubeFaces = 4;
/// What the debris round the diamond gains in a second, each its own.
constexpr std::array<float, 3> debrisSpeeds{0.1f, 0.2f, 0.3f};
// One delay for each circular door, read with at(): a fifth door in the list would throw.
constexpr std::array<float, 4> doorDelays{0, 0.25f, 0.5f, 0.75f};
constexpr float holderDelay = 1.5f;
constexpr float diamondDelay = 1.5f;
constexpr int puzzleCount = 7;

/// Plays the circular doors open one after another, as both the gear train and the end do.
void openCircularDoors(const ElementList& doors) {
    for (size_t k = 0; k < doors.size(); ++k) LevelBase::play(doors[k], {.delay = doorDelays.at(k), .target = 0});
}

// Lives outside the class, so it keeps its value from one load of the level to the next until init
// clears it.
bool hintsOffered = false;

}  // namespace

// Puts the progress flags, the timers and the state of the parts back to the beginning. The steps
// run by processEvent take their cue from these values, so a flag left over from an earlier play
// would skip part of a chain.
void Level1001::init() {
    initBase();
    initLevel();
    initCageRotation(rotatorCage);
    // The two lists pair up by place: the wand has no pickup in the scene, hence the null in
    // front, and keySilver belongs to itemKeySilver. An entry added to one needs its partner at
    // the same place in the other.
    initItems({nullptr, keySilver, keyGold, gearPickup, rotatorPickup},
              {itemWand, itemKeySilver, itemKeyGold, itemGear, itemRotator});
    registerZoomArea(silverZoom, camSilver);
    registerZoomArea(keysZoom, camKeys);
    registerZoomArea(slidersZoom, camSlider);
    registerZoomArea(gearZoom, camGear);
    for (size_t k = 0; k < topZoom_List.size(); ++k) registerZoomArea(topZoom_List[k], camTop_List[k]);
    registerZoomArea(nullptr, camLook);

    keyGoldAndKeySilverTaken = gearPickupTaken = keyDoorsSolved = didPillarUpSolved = silverKeyDoorSolved = false;
    itemRotatorPlaced = didLastPuzzle = rotatorsSolved = diamondDoorOpened = false;
    hintsOffered = false;

    leverWay = rotatorPickup->gameObject->find("leverWay");
    // Cleared before the search, so that a scene without a GemBeam leaves both null rather than
    // pointing into an earlier scene; setBeamOpacity then does nothing.
    lightBeam = nullptr;
    dustParticles = nullptr;
    if (SceneObject* beam = rotatorCage->gameObject->find("GemBeam")) {
        lightBeam = beam->getInChildren<LightBeam>();
        dustParticles = beam->getInChildren<ParticleSystem>();
    }
    diamondTimer = 0;
    diamondTime = 1;
    setBeamOpacity(0);

    for (Element* rotator : finalRotators_List) setHotspots(rotator, rotatorStops, {.circular = true, .snapSpeed = 1});
    // The stop numbers of the cube are also the indices into faceLetters, so lightLetters counts
    // over the same cubeFaces.
    setHotspots(birdCube, cubeFaces, {.circular = true, .snapSpeed = 1});
    for (Element* letter : lettersGlow_List) letter->animateMaterialTo = 1;
    for (Element* melts : {sliders_1, sliders_2, sliders_3, iceGear, iceLever, dissolveWood})
        melts->animateDissolve = true;
    setArea(birdCube, birdCubeClick);
    for (size_t k = 0; k < empSlider_List.size(); ++k) setArea(empSlider_List[k], slidersClick_List[k]);
    // The gear and the sliders wait for their Reveal spells, as the keys wait for their covers.
    for (Element* locked :
         {diamondFinal, birdCube, rotatorPickup, lever, castLeverFire, keyGold, keySilver, rotatorPlaced, rotatorPlace,
          diamondCenter, gearPickup, empSlider_1, empSlider_2, empSlider_3}) {
        // Each of these is made usable again by the step that uncovers it, for instance the lever
        // once its ice is half gone.
        locked->usable = false;
    }
    // The sliders' covers run backwards: 1 is the untouched state, and the Reveal spell plays them
    // to 0.
    for (Element* full : sliders_List) full->current = 1;
    // For the circular doors 1 is shut and 0 is open, so isAtEnd on one of them means that it is
    // closed.
    for (Element* door : circularDoor_List) door->current = 1;
    for (Element* hidden : {empFire1, empFire2, rotatorPlaced, gearPlaced, keyGoldPlaced, keySilverPlaced})
        setVisible(hidden, false, false);
    for (Element* debris : flyingDebris_List) debris->circular = true;
}

// Runs every chain on each event, whatever the player is busy with; flags and usable marks decide
// which steps respond. The puzzle number is set last, so that it takes in what the chains have
// just changed.
void Level1001::processEvent(InteractionEvent type) {
    currentEventType = type;
    if (!hintsOffered && type == InteractionEvent::Update) {
        // Once the scene stands as the set-up left it, a copy of the cage is kept for the hints.
        hintsOffered = true;
        SceneObject& root = *Game::instance->cage;
        WalkthroughSystem::init(root.get<LevelContainer>(), WalkthroughSystem::copyPuzzle(root));
        // Matches the numbers 0 to 6 that setCurrentPuzzle gives out.
        WalkthroughSystem::puzzleCount = puzzleCount;
    }
    takeItem(nullptr, itemWand, {.playSound = false});
    processCagePlaceAnimationNew(helloCageList, topMask, cageBlack, CageBaseEmpty, hiddenBase);
    processCageBaseRotationNew(rotatorCage, baseRotationCollider, -1);
    processKeyDoors();
    processGoldKeyDoor();
    processSilverKeyDoor();
    processSlidersDoor();
    processRotators();
    setCurrentPuzzle();
}

// The first unfinished step in this fixed order wins, even when a later one is already done: with
// the silver door's chain finished but the pillar still down, the number stays 2.
void Level1001::setCurrentPuzzle() {
    if (!keyGoldAndKeySilverTaken) {
        Game::currentPuzzle = 0;
    } else if (!gearPickupTaken) {
        Game::currentPuzzle = 1;
    } else if (!didPillarUpSolved) {
        Game::currentPuzzle = 2;
    } else if (!silverKeyDoorSolved) {
        Game::currentPuzzle = 3;
    } else if (!itemRotatorPlaced) {
        Game::currentPuzzle = 4;
    } else {
        // processRotators switches the top zoom areas off when the last rotators are set, which
        // moves the number from 5 to 6.
        Game::currentPuzzle = topZoom_1->usable ? 5 : 6;
    }
}

// Covers both the two keys behind their doors and the gear behind the dissolving wood. It goes
// quiet only when all three pickups are gone, since an earlier return would cut off the gear's
// spell.
void Level1001::processKeyDoors() {
    if (keyDoorsSolved) return;
    rotateFacing(keyDoors_1, keyDoors_1->gameObject->forward(), {.radius = keyDoorRadius});
    // The axis is reversed for the second door, so the pair turns in mirrored directions.
    rotateFacing(keyDoors_2, -keyDoors_2->gameObject->forward(), {.radius = keyDoorRadius});
    const bool doorsOpen = isAtEnd(keyDoors_1, halfWay) && isAtEnd(keyDoors_2, halfWay);
    // A key is only ever switched on here: once both doors have stood half open together, closing
    // them again does not lock it.
    if (!keySilver->usable && doorsOpen) keySilver->usable = true;
    if (!keyGold->usable && doorsOpen) keyGold->usable = true;
    checkTakeItem(keyGold, itemKeyGold);
    checkTakeItem(keySilver, itemKeySilver);
    if (!keyGold->visible && !keySilver->visible) keyGoldAndKeySilverTaken = true;

    updateWandTarget(itemWand, castGearDissolve);
    if (checkSpell(castGearDissolve, GestureType::Reveal)) {
        setVisible(hintUnhide, false);
        castGearDissolve->usable = false;
        play(dissolveWood);
        clearWandTarget();
    }
    if (!gearPickup->usable && isAtEnd(dissolveWood, halfWay)) gearPickup->usable = true;
    if (checkTakeItem(gearPickup, itemGear)) gearPickupTaken = true;
    if (!keyGold->visible && !keySilver->visible && !gearPickup->visible) keyDoorsSolved = true;
}

// Has no early return: the gear train it also drives must go on moving after the gold doors are
// open.
void Level1001::processGoldKeyDoor() {
    if (checkItemPlaced(itemKeyGold, placeGoldKey)) {
        setVisible(keyGoldPlaced, true);
        play(keyGoldPlaced);
        placeGoldKey->usable = false;
    }
    // Clip 0 is the key going into the lock, and clip 1 the turn made by the player. Rotation is
    // read only in clip 1, so it cannot disturb the insertion.
    if (isClip(keyGoldPlaced, 0)) {
        if (hasEnded(keyGoldPlaced)) setAnimationClip(keyGoldPlaced, 1);
    } else {
        rotate(keyGoldPlaced, keyGoldPlaced->gameObject->forward(), {.radius = keyDoorRadius, .speed = 2});
        animateToEnd(keyGoldPlaced, keyTurnLimit);
        if (hasEnded(keyGoldPlaced)) {
            play(goldDoor_1);
            play(goldDoor_2);
        }
    }

    updateWandTarget(itemWand, castForceZoom);
    updateWandTarget(itemWand, castFire);
    if (checkSpell(castForceZoom, GestureType::Force)) {
        // While the gear is still frozen, Force merely plays the last wheel from its beginning.
        // Once the ice has melted it starts clip 1, the real run of the train.
        if (isAtStart(iceGear)) {
            play(gears_4, {.start = 0});
        } else {
            play(gears_4, {.clip = 1});
            setClip(gears_3, 1);
            // The spell is used up only if the gear sits in its place; cast too early, it can be
            // cast again.
            if (isClip(gearPlaced, 1)) {
                setVisible(forceHint, false);
                castForceZoom->usable = false;
            }
        }
        clearWandTarget();
    }
    if (checkSpell(castFire, GestureType::Fire)) {
        setVisible(empFire2, true);
        setVisible(frostGearHint, false);
        castFire->usable = false;
        play(iceGear);
        clearWandTarget();
    }

    if (checkItemPlaced(itemGear, gearPlacedZoom)) {
        setVisible(gearPlaced, true);
        play(gearPlaced);
        gearPlacedZoom->usable = false;
    }
    if (isClip(gearPlaced, 0) && hasEnded(gearPlaced)) setClip(gearPlaced, 1);

    // gears_4 is the wheel that is animated, and the others copy its position. This one follows at
    // all times.
    gears_3->current = gears_4->current;
    // The rest of the train joins only with the gear in and the ice gone. In clip 0 the placed
    // gear's position belongs to its placing animation, which copying would overwrite.
    if (gearPlaced->visible && isClip(gearPlaced, 1) && isAtEnd(iceGear)) {
        gearPlaced->current = gears_2->current = gears_1->current = gears_4->current;
    }

    // The finished run counts only with the gear in place. didPillarUpSolved holds this to a
    // single run, as gears_4 is played again below.
    if (hasEnded(gears_4) && isClip(gears_4, 1) && isClip(gearPlaced, 1) && !didPillarUpSolved) {
        setVisible(diamondFinal, false);
        if (isAtStart(empDiamond) && isAtEnd(circularDoor_1) && !circularDoor_1->animating) {
            openCircularDoors(circularDoor_List);
            // The holder waits 1.5, twice the 0.75 of the last door's delay, so every door has
            // been started before it rises.
            play(empDiamond, {.delay = holderDelay});
            Game::switchZoomCamera(camTop_3);
        }
        reset(gears_4);
        play(gears_4);
        didPillarUpSolved = true;
    }
}

// One chain from the silver key to the rotator: key, doors, fire on the ice, lever, pickup. Taking
// the rotator ends it, and from then on nothing here moves.
void Level1001::processSilverKeyDoor() {
    if (silverKeyDoorSolved) return;
    if (checkItemPlaced(itemKeySilver, placeSilverZoom)) {
        setVisible(keySilverPlaced, true);
        play(keySilverPlaced);
    }
    if (isClip(keySilverPlaced, 0)) {
        if (hasEnded(keySilverPlaced)) setAnimationClip(keySilverPlaced, 1);
    } else {
        rotate(keySilverPlaced, keySilverPlaced->gameObject->right(), {.radius = keyDoorRadius, .speed = 2});
        animateToEnd(keySilverPlaced, keyTurnLimit);
        if (hasEnded(keySilverPlaced)) {
            play(silverDoor_1);
            play(silverDoor_2);
        }
    }
    // The hint's visibility records that the fire has not been cast yet. Without that test the
    // spot would become usable again on the event after the spell.
    if (!castLeverFire->usable && isAtEnd(silverDoor_1, halfWay) && iceLeverHint->visible) castLeverFire->usable = true;
    updateWandTarget(itemWand, castLeverFire);
    if (checkSpell(castLeverFire, GestureType::Fire)) {
        castLeverFire->usable = false;
        setVisible(iceLeverHint, false);
        setVisible(empFire1, true);
        play(iceLever);
        clearWandTarget();
    }
    if (!lever->usable && isAtEnd(iceLever, halfWay)) lever->usable = true;
    rotateAbove(lever, {.speed = -4});
    animateToEnd(lever, halfWay);
    // The inner doors have no animation of their own here; they stand wherever the lever stands.
    doorRotator_1->current = doorRotator_2->current = lever->current;
    if (leverWay && isAtEnd(lever)) leverWay->setActive(false);
    if (!rotatorPickup->usable && isAtEnd(doorRotator_1, halfWay)) rotatorPickup->usable = true;
    if (checkTakeItem(rotatorPickup, itemRotator)) silverKeyDoorSolved = true;
}

// The spell spot, cover, handle and hint of one slider share an index across four lists, which
// must keep the same order.
void Level1001::processSlider(int slider) {
    Element* cast = slidersCast_List[slider];
    Element* body = sliders_List[slider];
    Element* handle = empSlider_List[slider];
    updateWandTarget(itemWand, cast);
    if (checkSpell(cast, GestureType::Reveal)) {
        play(body, {.target = 0});
        setVisible(sliderHints_List[slider], false);
        cast->usable = false;
        clearWandTarget();
    }
    // The handle is released once its cover is half gone, and only while it still rests at its
    // start.
    if (!handle->usable && isAtStart(body, halfWay) && isAtStart(handle)) handle->usable = true;
    dragLinear(handle);
    animateToEnd(handle, halfWay);
}

void Level1001::processSlidersDoor() {
    for (int slider = 0; slider < std::ssize(empSlider_List); ++slider) processSlider(slider);
    const auto slidOpen = [](const Element* handle) { return isAtEnd(handle, slidersOpenTolerance); };
    // The start test keeps the doors from being played again once they have moved.
    if (isAtStart(sliderDoors_1) && std::ranges::all_of(empSlider_List, slidOpen)) {
        play(sliderDoors_1);
        play(sliderDoors_2);
    }
    if (!rotatorPlace->usable && isAtEnd(sliderDoors_1, halfWay) && isAtStart(rotatorPlaced) &&
        isClip(rotatorPlaced, 0))
        rotatorPlace->usable = true;
    if (checkItemPlaced(itemRotator, rotatorPlace)) {
        play(rotatorPlaced);
        setVisible(rotatorPlaced, true);
        rotatorPlace->usable = false;
        itemRotatorPlaced = true;
    }
    if (isClip(rotatorPlaced, 0) && hasEnded(rotatorPlaced)) {
        setAnimationClip(rotatorPlaced, 1);
        setHotspots(rotatorPlaced, 2, {.circular = true});
        // Switched off once more, because the test above may have offered the place again while
        // the placing animation still stood at its start.
        rotatorPlace->usable = false;
        rotatorPlaced->usable = true;
        play(birdDoors);
    }
    if (!birdCube->usable && isAtEnd(birdDoors, halfWay)) birdCube->usable = true;
    rotateFacing(birdCube, birdCube->gameObject->forward(), {.radius = keyDoorRadius});

    if (isClip(rotatorPlaced, 1)) {
        const float before = rotatorPlaced->current;
        rotateAbove(rotatorPlaced, {.speed = -1});
        float turned = rotatorPlaced->current - before;
        // A step over the seam of the circle looks like nearly a full turn back: from 0.95 to 0.05
        // gives -0.9, which becomes 0.1 after adding 1.
        if (std::abs(turned) > halfWay) turned -= std::copysign(1.0f, turned);
        // The sign is dropped, so turning either way lights the letters.
        lightLetters(std::abs(turned));
    }
    // Letting go of the rotator fades whatever is lit, so a word has to be lit in one hold.
    // Letters already fading are left alone, or their fade would be started anew on each event.
    if (!rotatorPlaced->focused) {
        for (Element* letter : lettersGlow_List) {
            if (!isAtStart(letter) && !letter->animating) play(letter, {.speed = lettersFadeSpeed, .target = 0});
        }
    }
}

// The first letter of the resting face's word that is not yet fully lit takes the turn; nothing lights while a letter
// still fades, or while the cube is between faces.
void Level1001::lightLetters(float turned) {
    if (std::ranges::any_of(lettersGlow_List, [](const Element* letter) { return letter->animating; })) return;
    for (int face = 0; face < cubeFaces; ++face) {
        if (!isAtHotspot(birdCube, face)) continue;
        for (const int letter : faceLetters.at(static_cast<size_t>(face))) {
            // faceLetters counts letters from 1 and the list from 0: letter 1 is entry 0. A 0 in
            // the table would wrap to a huge index and make at() throw.
            Element* glow = lettersGlow_List.at(static_cast<size_t>(letter - 1));
            if (isAtEnd(glow)) continue;
            // One letter takes the whole turn; what it does not need is not handed on to the next.
            offset(glow, turned);
            return;
        }
        return;
    }
}

void Level1001::processRotators() {
    // Events other than Update would add the same frame's time again and speed the debris up.
    if (diamondFinal->visible && isAtEnd(diamondFinal, halfWay) && currentEventType == InteractionEvent::Update) {
        for (size_t k = 0; k < flyingDebris_List.size(); ++k)
            offset(flyingDebris_List[k], debrisSpeeds.at(k) * Time::deltaTime);
    }
    fadeBeam();
    if (rotatorsSolved) return;

    for (Element* rotator : finalRotators_List)
        rotateFacing(rotator, rotator->gameObject->forward(), {.radius = keyDoorRadius});
    const auto atTarget = [](size_t k) { return isAtHotspot(finalRotators_List[k], rotatorTargets.at(k)); };
    // Starting from the raised holder means that rotators set right beforehand finish nothing
    // until it is up.
    bool allSet = isAtEnd(empDiamond);
    for (size_t k = 0; allSet && k < finalRotators_List.size(); ++k) allSet = atTarget(k);
    // First half of the finale: the holder sinks, the zoom areas go dead and the doors close.
    // didLastPuzzle keeps it from starting twice.
    if (allSet && !didLastPuzzle) {
        play(empDiamond, {.target = 0});
        Game::switchZoomCamera(camLook);
        Game::hideHud = true;
        for (Element* area : {silverZoom, keysZoom, slidersZoom, gearZoom}) area->usable = false;
        for (Element* area : topZoom_List) area->usable = false;
        didLastPuzzle = true;
        for (Element* door : circularDoor_List) play(door);
    }

    // Second half, once the holder is down and the doors are shut: the diamond replaces the holder
    // out of sight and the doors open again. The usable mark of circularDoor_1 serves as the latch
    // that lets this happen once.
    if (!empDiamond->animating && isAtStart(empDiamond) && isAtEnd(circularDoor_1) && didLastPuzzle &&
        circularDoor_1->usable) {
        setVisible(diamondFinal, true);
        setVisible(empDiamond, false);
        openCircularDoors(circularDoor_List);
        play(diamondFinal, {.delay = diamondDelay});
        circularDoor_1->usable = false;
        diamondDoorOpened = true;
    }
    if (hasEnded(diamondFinal) && !diamondFinal->usable) diamondFinal->usable = diamondCenter->usable = true;
    if (pressed(diamondCenter)) {
        // Stops both the rest of this method and the beam's fade, while the debris above goes on
        // circling.
        rotatorsSolved = true;
        play(diamondFinal, {.clip = 1});
        play(diamondCenter);
        finishLevel(camLook);
        diamondCenter->usable = false;
    }
}

void Level1001::fadeBeam() {
    if (!diamondDoorOpened || rotatorsSolved) return;
    // Held at diamondTime, so the opacity stops at 1: with a time of 1, a timer of 0.25 gives
    // 0.25.
    diamondTimer = std::min(diamondTimer + Time::deltaTime, diamondTime);
    setBeamOpacity(diamondTimer / diamondTime);
}

void Level1001::setBeamOpacity(float opacity) {
    // Both parts are needed; if either is missing, the other is left as it is.
    if (!lightBeam || !dustParticles) return;
    lightBeam->color.a = opacity;
    // Only the alpha of the copied colour changes, so the dust keeps its own tint.
    Color dust = dustParticles->startColor;
    dust.a = opacity;
    dustParticles->recolor(dust);
}

HX_LEVEL(Level1001)

}  // namespace hx
