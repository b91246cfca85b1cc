#pragma once

#include "framework/Element.h"
#include "framework/InteractionEvent.h"

namespace hx {

struct OlderDoorKeyOptions {
    ElementList keyTurningAnimationElements = {};
    Element* wholeCageZoomCam = nullptr;
    float turnSpeed = -1.8f;
    float turnLimit = 0.95f;
    bool level13 = false;  ///< Has no effect.
};

/// The forerunners of `GemsAndNotes` and `CageDoor`.
struct OlderCage {
    static inline Vec3 gemPosVelocity{0};
    static inline float gemAlphaVelocity = 0;

    /// A tapped gem flies to the help button as a picture.
    static void processGems(InteractionEvent type, const ElementList& gemList);

    /// A tap on `zoom`, or without one on the note itself, opens the level's story note.
    static void processNote(InteractionEvent type, Element* noteInScene, Element* zoom);
    static void processNote(InteractionEvent type, Element* noteInScene);

    static void cageBaseRotationInit(Element* cage, Element* rotationbase = nullptr);
    static void processCageBaseRotation(InteractionEvent type, Element* rotationBase,
                                        const Element* rotationBaseCollider, Element* cage, float speed = -1);

    static void processCageDoorKey(Element* key, Element* itemKey, const ElementList& keyTurnedAnimationElements,
                                   Element* lockCollider, InteractionEvent type,
                                   const OlderDoorKeyOptions& options = {});
};

}  // namespace hx
