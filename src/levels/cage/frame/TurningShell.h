#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// A cage that only turns: its set-up makes the cage turnable in AR mode and readies the three gems and the key, and
/// every event puts the wand into the inventory and turns the cage. It has no puzzle, takes no gem, shows no note and
/// has no finale, so it cannot be finished; the back button leaves it. The binding names the objects that it uses.
template <class Binding>
class TurningShell : public Binding {
public:
    static void init() {
        LevelBase::initBase();
        Binding::initLevel();
        LevelBase::initCageRotation(Binding::rotatorCage);
        // No gem has a touch area of its own, so only a hit on the gem itself would count.
        LevelBase::initGems(Binding::gemList, {nullptr, nullptr, nullptr},
                            {Binding::gem1Placed, Binding::gem2Placed, Binding::gem3Placed});
        LevelBase::initKey(Binding::keySolved);
    }

    static void processEvent(InteractionEvent type) {
        LevelBase::currentEventType = type;
        LevelBase::takeItem(nullptr, Binding::itemWand, {.emptyHanded = true, .playSound = false});
        LevelBase::processCagePlaceAnimationNew(Binding::helloCageList, Binding::topMask, Binding::cageBlack,
                                                Binding::CageBaseEmpty, Binding::hiddenBase);
        LevelBase::processCageBaseRotationNew(Binding::rotatorCage, Binding::baseRotationCollider, -1);
    }
};

}  // namespace hx
