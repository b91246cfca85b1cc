/*
 * Runs the parts that cages have in common: the set-up, the work around each event, the gems, the
 * note and the key's finale. CageLevel calls beginSetUp, makes the level object, then calls
 * endSetUp; in each event offerHints and beginEvent come before the level's own stages, and
 * endEvent after them. What the set-up puts into `finale` is read when the key is processed in
 * endEvent. The flags noteDoorOpened and hintsOffered make their steps happen once per shell, and
 * CageLevel picks a new shell for every play.
 */
#include "levels/cage/frame/CageShell.h"

#include <stdexcept>

#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {
namespace {

/// After the key's turn: the two bolts at once, the leaves 0.2 and 0.08 seconds later, and the ramp once they are open.
constexpr std::array<float, 5> olderDoorDelays{0, 0, 0.2f, 0.08f, 2.5f};

/// A zoom that the level makes by itself brings no button, which would leave a player without a back key in it.
void offerWayBack() {
    if (Game::cameraZoomed && !Game::cameraRestrictions.noBack) Game::instance->unzoomButton->setActive(true);
}

}  // namespace

void CageShell::beginSetUp(const CageOptions& options) {
    LevelBase::initCageRotation(rotatorCage);
    // The binding may bring no gem areas, so the list is filled up with empty entries to one for
    // each gem.
    gemAreas.resize(gems.size());
    LevelBase::initGems(gems, gemAreas, gemsPlaced);
    for (size_t i = 0; i < gems.size(); ++i) gems[i]->usable = !options.lockedGems.at(i);

    if (noteSecret) {
        if (options.hidesReadNote) LevelBase::initScroll(noteSecret);
        noteSecret->usable = !options.locksNote;
    }

    if (options.keyTicks) LevelBase::initKey(keySolved);
    keySolved->visible = false;
    finale.wholeCageZoomCam = camWholeCage;
    if (options.layout == CageLayout::TwoDoors) {
        // Delays and doors are paired by position, so a binding with a single door fails here with
        // 1 against 5.
        if (doors.size() != olderDoorDelays.size())
            throw std::logic_error("the older layout wants bolts, leaves and ramp");
        finale.keyTurnedAnimationDelays = {olderDoorDelays.begin(), olderDoorDelays.end()};
    } else {
        // Only a binding without `CageDoor_02` fills emptyFinishedParticles, so the layout option
        // has to agree with the binding before this is dereferenced.
        finale.particles = emptyFinishedParticles->gameObject->getInChildren<ParticleSystem>();
    }
    if (doorCylinders && options.turnsCylinders) finale.keyTurningAnimationElements = {doorCylinders};
}

void CageShell::endSetUp(std::span<const ZoomPair> viewsAfterWholeCage) {
    LevelBase::registerZoomArea(nullptr, camWholeCage);
    for (const ZoomPair& view : viewsAfterWholeCage) LevelBase::registerZoomArea(view.area, view.camera);
    if (noteSecret) LevelBase::initNote(noteSecret);
}

void CageShell::beginEvent() const {
    LevelBase::takeItem(nullptr, itemWand, {.playSound = false});
    LevelBase::processCagePlaceAnimationNew(helloCageList, topMask, cageBlack, CageBaseEmpty, hiddenBase);
    LevelBase::processCageBaseRotationNew(rotatorCage, baseRotationCollider);
}

bool CageShell::castOpens(Element* target, GestureType spell, const ElementList& opens) const {
    if (!castSpell(itemWand, target, spell)) return false;
    playAll(opens);
    LevelBase::setVisible(target, false);
    return true;
}

void CageShell::endEvent() const {
    LevelBase::processCageDoorKeyNew(keySolved, itemKey, doors, keyHole, finale);
    if (LevelBase::hasEnded(keySolved)) stageFinale();
    offerWayBack();
}

void CageShell::offerHints(int puzzles) {
    // The copy is made in the first Update, before that event's stages run; later calls return
    // here.
    if (hintsOffered || LevelBase::currentEventType != InteractionEvent::Update) return;
    hintsOffered = true;
    SceneObject& root = *Game::instance->cage;
    WalkthroughSystem::init(root.get<LevelContainer>(), WalkthroughSystem::copyPuzzle(root));
    WalkthroughSystem::puzzleCount = puzzles;
}

// The key arrives twice: in the lock, and at the end of its turn.
void CageShell::stageFinale() const {
    // levelCompleted tells the two arrivals apart: still false in the lock, which triggers KeyIn,
    // and true after the turn, which triggers DoorOpen.
    const bool open = LevelBase::levelCompleted;
    rotatorCage->gameObject->forEach<Animator>([&](Animator& each) { each.setTrigger(open ? "DoorOpen" : "KeyIn"); });
    if (open && finale.particles) finale.particles->play();
}

void CageShell::takeGem(int number, float launchSpeed, float rightSpeed, float upSpeed) const {
    const SceneObject& gem = *gems.at(number - 1)->gameObject;
    // With the default speeds 1, 0 and 0 this is simply the gem's forward vector; upward speed
    // follows the world's axis, however the cage is turned.
    takeGem(number, gem.forward() * launchSpeed + gem.right() * rightSpeed + axis::up * upSpeed);
}

void CageShell::takeGem(int number, Vec3 launchVelocity) const {
    // Gems count from 1, so gem 3 is index 2; a number outside 1 to 3 makes `at` throw.
    const int index = number - 1;
    Element* gem = gems.at(index);
    if (!LevelBase::pressed(gem)) return;
    LevelBase::pickupGem(
        gem, index, gemsPlaced[index], mainCage, launchVelocity,
        {.particles = gem->gameObject->getInChildren<ParticleSystem>(), .secretNote = noteSecret != nullptr});
}

void CageShell::processSecretNote() {
    if (!noteSecret) return;
    const auto isHome = [](const Element* placed) { return LevelBase::isAtEnd(placed); };
    // This runs in every event, so the flag keeps the doors from being played again while the gems
    // stay home.
    if (!noteDoorOpened && std::ranges::all_of(gemsPlaced, isHome)) {
        playAll(noteDoors);
        noteDoorOpened = true;
    }
    // Only the first door decides when the note is revealed, so the list must not be empty.
    revealBehind(noteDoors.front(), noteSecret);
    if (!LevelBase::pressed(noteSecret)) return;

    Game::instance->ShowSecretNote();
    LevelBase::setVisible(noteSecret, false);
    Game::registerNotePickup(Game::currentSelectedLevel);
    Audio::playSound(Audio::lib->notePickup);
}

}  // namespace hx
