#pragma once

#include "LevelBase1001.h"
#include "engine/core/Ref.h"

namespace hx {

class LightBeam;
class ParticleSystem;

/// The last cage: a box whose chains end in a diamond that is tapped to finish. Keys behind turning covers and a gear
/// under wood; the gold door's gear train, which brings the rotator holder up out of the top; the silver door's iced
/// lever, behind which the rotator item lies; the sliders door, behind which the item lights the letters of a word for
/// each face of the cube; and the sixteen rotators, set to those words, which bring up the diamond.
class Level1001 : public LevelBase1001 {
public:
    static void init();
    static void processEvent(InteractionEvent type);
    /// The puzzle that a hint shows: the first chain that is not yet done, and at the rotators whether the view is the
    /// first face of the holder.
    static void setCurrentPuzzle();

    static void processKeyDoors();
    static void processGoldKeyDoor();
    static void processSilverKeyDoor();
    static void processSlidersDoor();
    static void processRotators();

    static inline bool keyGoldAndKeySilverTaken = false;
    static inline bool gearPickupTaken = false;
    static inline bool keyDoorsSolved = false;
    static inline bool didPillarUpSolved = false;
    static inline bool silverKeyDoorSolved = false;
    static inline bool itemRotatorPlaced = false;
    static inline bool didLastPuzzle = false;
    static inline bool rotatorsSolved = false;
    /// Set once the circular doors open on the diamond: the beam over it fades in.
    static inline bool diamondDoorOpened = false;

    /// The arrow of the lever's swing, shown until the lever has swung.
    static inline Ref<SceneObject> leverWay;
    static inline Ref<LightBeam> lightBeam;
    static inline Ref<ParticleSystem> dustParticles;
    static inline float diamondTimer = 0;
    static inline float diamondTime = 1;

private:
    static void processSlider(int slider);
    static void lightLetters(float turned);
    static void fadeBeam();
    static void setBeamOpacity(float opacity);
};

}  // namespace hx
