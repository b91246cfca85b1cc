#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx {

class ParticleSystem;

struct DoorKeyOptions {
    ElementList keyTurningAnimationElements = {};  ///< Follow the key as it turns.
    Element* wholeCageZoomCam = nullptr;           ///< Watches the door open.
    float turnSpeed = -1.8f;
    float turnLimit = 0.95f;                           ///< From here on the key turns by itself.
    ParticleSystem* particles = nullptr;               ///< Start once the key is in.
    std::vector<float> keyTurnedAnimationDelays = {};  ///< One for each turned element.
};

/// What every cage has: a base that turns it in AR mode, and a key that opens it.
struct CageDoor {
    static void initCageRotation(Element* rotationBase);
    static void processCageBaseRotationNew(Element* rotationBase, const Element* rotationBaseCollider,
                                           float speed = -1);

    /// A cage stands on the table at once, so there is nothing to animate.
    static void processCagePlaceAnimationNew(const ElementList& /*bottomDoorList*/, Element* /*depthMask*/,
                                             Element* /*hole*/, Element* /*cageBaseEmpty*/, Element* /*cageBottom*/) {}

    static void initKey(Element* keyElement);

    /// The finale: `itemKey` is dropped on the lock, the key `element` slides in (clip 0) and is turned (clip 1), the
    /// turned elements play and the level ends.
    static void processCageDoorKeyNew(Element* element, Element* itemKey, const ElementList& keyTurnedAnimationElements,
                                      Element* lockCollider, const DoorKeyOptions& options = {});
};

}  // namespace hx
