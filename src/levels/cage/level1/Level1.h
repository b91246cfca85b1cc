#pragma once

#include "LevelBase1.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/NetworkSliders.h"
#include "levels/cage/frame/NewSpellNotice.h"

namespace hx {

/// The first cage. Three upper and three lower boxes, each with two faces, hand keys on to one another; the last yields
/// to the Unlock spell and holds the key of the door.
class Level1 : public CageLevel<Level1, LevelBase1Mechanisms> {
public:
    Level1();

    // The networks are numbered across the boxes: those called 1 lie in `boxBot2`, and those called 2 in `boxBot1`.
    std::array<PointMap, 4> boxBot1PointsMap;  ///< One for each stop of the turntable.
    PointMap boxBot2PointsMap = networkOf(boxBot2Tracks);

    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.

    // Level1UpperBoxes.cpp
    bool processCoupledSliders();
    bool processRomanLevers();
    bool processFirstKey();
    void processLeverShow();
    bool processRomanButtons();
    bool processTurnButton();
    void processSecondKey();
    bool processRotatorsBox();

    // Level1LowerBoxes.cpp
    bool processJigsaw();
    bool processBoxBot1();
    void processBoxBot1Sliders();
    bool processBoxBot2();
    bool processMagicDoors();

    // Level1.cpp
    bool processGem2Door();
    bool processGem3Doors();

    bool boxBot1SldersSolved = false;

    // Four arms lead to the turntable, whose three tracks join them to other arms at each of its stops.
    CarriedNetwork turntable{
        {.chains = turntableArms,
         .rings = {{.ports = turntablePorts[0]}, {.carrier = rotatorBox2, .ports = turntablePorts[1]}},
         .joints = {{0, 1}}}};
    NetworkSliders boxBot1Sliders{sliderp2_List};
    NetworkSliders boxBot2Sliders{bb2_sliderList, {.maxSpeed = 1, .snapSpeed = 0.1f, .vibrateLength = 0.01f}};

    NewSpellNotice unlockNotice{camBoxBot3, GestureType::Unlock, castReveal};
};

}  // namespace hx
