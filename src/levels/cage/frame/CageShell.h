#pragma once

#include <array>
#include <span>

#include "framework/LevelBase.h"
#include "levels/cage/frame/CageSteps.h"

namespace hx {

/// How a cage's door opens.
enum class CageLayout {
    /// One door, `doorCage`, that the key swings open, with the sparks of `emptyFinishedParticles`.
    OneDoor,
    /// The older layout: two leaves, `CageDoor_01` and `CageDoor_02`, each held by a bolt (`CageDoorSecure_01`,
    /// `CageDoorSecure_02`), and the `Ramp` before them. The key draws the bolts, the leaves follow and last the ramp
    /// comes down; there are no sparks.
    TwoDoors,
};

/// Where a cage departs from the usual one.
struct CageOptions {
    CageLayout layout = CageLayout::OneDoor;
    /// The gems that cannot be taken until the level makes them usable.
    std::array<bool, 3> lockedGems{false, true, true};
    /// How fast each gem sets off along its forward axis.
    std::array<float, 3> gemLaunch{1, 1, 1};
    /// And how fast along its right axis, and straight up in the world.
    std::array<float, 3> gemLaunchRight{0, 0, 0};
    std::array<float, 3> gemLaunchUp{0, 0, 0};
    /// The note cannot be taken before its door is half open. Without this only the door's collider shields it.
    bool locksNote = true;
    /// The note is gone once it has been read, and not only once it has been collected.
    bool hidesReadNote = false;
    /// The key gives haptic ticks as it turns.
    bool keyTicks = true;
    /// `doorCylinders`, where the scene has it, turns with the key.
    bool turnsCylinders = true;
    /// Once the whole chain is done, the hints stay on its last puzzle.
    bool keepsLastPuzzle = false;
};

/// What every cage has: the wand, the turning base, three gems, the secret note, and the door with its key. A cage
/// whose scene has no `noteSecret` has no note: its note doors stay shut.
class CageShell {
public:
    /// Picks the shell's elements from a binding by their names.
    template <class Binding>
    static CageShell of();

    void beginSetUp(const CageOptions& options);
    /// Registers the whole cage's camera, then the views that come after it, and last sets up the note.
    void endSetUp(std::span<const ZoomPair> viewsAfterWholeCage = {});
    void beginEvent() const;
    void endEvent() const;
    /// Once the scene stands as the set-up left it, copies the cage for the hints of the chain's `puzzles` ranks.
    void offerHints(int puzzles);

    /// Sends gem 1, 2 or 3 to its socket when it is tapped. It sets off along its forward axis, and where the options
    /// say so along its right axis and upwards.
    void takeGem(int number, float launchSpeed = 1, float rightSpeed = 0, float upSpeed = 0) const;
    void takeGem(int number, Vec3 launchVelocity) const;
    /// Opens the note's doors when all gems are home, and shows the note when it is tapped; nothing without a note.
    void processSecretNote();
    /// Lets the wand be used on a target that the spell spends. True in the event in which the spell has been drawn;
    /// the target is then hidden, and `opens` play.
    bool castOpens(Element* target, GestureType spell, const ElementList& opens = {}) const;

private:
    void stageFinale() const;

    Ref<Element> itemWand, itemKey;
    ElementList helloCageList;
    Ref<Element> topMask, cageBlack, CageBaseEmpty, hiddenBase;
    Ref<Element> rotatorCage, baseRotationCollider, mainCage, camWholeCage;
    ElementList gems, gemAreas, gemsPlaced;
    Ref<Element> noteSecret;
    ElementList noteDoors;
    Ref<Element> keySolved, keyHole, doorCylinders, emptyFinishedParticles;
    /// What the key sets going: the door, or the older layout's bolts, leaves and ramp.
    ElementList doors;

    DoorKeyOptions finale;
    bool noteDoorOpened = false;
    bool hintsOffered = false;
};

template <class Binding>
CageShell CageShell::of() {
    using B = Binding;
    CageShell shell;
    shell.itemWand = B::itemWand;
    shell.itemKey = B::itemKey;
    shell.helloCageList = B::helloCageList;
    shell.topMask = B::topMask;
    shell.cageBlack = B::cageBlack;
    shell.CageBaseEmpty = B::CageBaseEmpty;
    shell.hiddenBase = B::hiddenBase;
    shell.rotatorCage = B::rotatorCage;
    shell.baseRotationCollider = B::baseRotationCollider;
    shell.mainCage = B::mainCage;
    if constexpr (requires { B::camWholeCage; }) {
        shell.camWholeCage = B::camWholeCage;
    } else {
        shell.camWholeCage = B::camCageWhole;
    }
    shell.gems = {B::gem1, B::gem2, B::gem3};
    shell.gemsPlaced = {B::gem1Placed, B::gem2Placed, B::gem3Placed};
    if constexpr (requires { B::noteSecret; }) shell.noteSecret = B::noteSecret;
    shell.keyHole = B::keyHole;
    if constexpr (requires { B::CageDoor_02; }) {
        shell.doors = {B::CageDoorSecure_01, B::CageDoorSecure_02, B::CageDoor_01, B::CageDoor_02, B::Ramp};
    } else {
        shell.emptyFinishedParticles = B::emptyFinishedParticles;
        shell.doors = {B::doorCage};
    }

    if constexpr (requires { B::gem1ZoomList; }) shell.gemAreas = B::gem1ZoomList;
    if constexpr (requires { B::doorCylinders; }) shell.doorCylinders = B::doorCylinders;
    if constexpr (requires { B::noteDoorList; }) {
        shell.noteDoors = B::noteDoorList;
    } else if constexpr (requires { B::NoteDoors_List; }) {
        shell.noteDoors = B::NoteDoors_List;
    } else {
        shell.noteDoors = {B::noteDoor};
    }
    if constexpr (requires { B::keySolved; }) {
        shell.keySolved = B::keySolved;
    } else {
        shell.keySolved = B::cageKeySolved;
    }
    return shell;
}

}  // namespace hx
