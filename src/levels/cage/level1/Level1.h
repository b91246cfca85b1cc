#pragma once

#include "LevelBase1.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/NetworkSliders.h"
#include "levels/cage/frame/NewSpellNotice.h"
#include "levels/cage/puzzles/ArrowsPuzzle.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The first cage. Three upper and three lower boxes, each with two faces, hand keys on to one another; the last yields
/// to the Unlock spell and holds the key of the door.
class Level1 : public CageLevel<Level1, LevelBase1> {
public:
    Level1();

    void process();
    int currentPuzzle() const;

    // The networks are numbered across the boxes: those called 1 lie in `boxBot2`, and those called 2 in `boxBot1`.
    std::array<PointMap, 4> boxBot1PointsMap;  ///< One for each stop of the turntable.
    ElementList boxBot1Solution{empSlid7, empSlid3, empSlid6, empSlid10};
    PointMap boxBot2PointsMap;

private:
    // Level1UpperBoxes.cpp
    void setUpUpperBoxes();
    void processBoxTop1();
    void processCoupledSliders();
    void processBoxTop2();
    void processRomanLevers();
    void processFirstKey();
    void processLeverShow();
    void processRomanButtons();
    void processTurnButton();
    void processBoxTop3();
    void processSecondKey();
    void processRotatorsBox();

    // Level1LowerBoxes.cpp
    void setUpLowerBoxes();
    void processBoxBot1();
    void processJigsaw();
    void processBoxBot1Sliders();
    void processBoxBot2();
    void processBoxBot3();
    void processThirdKey();

    // Level1.cpp
    void processGems();
    void processGem2Door();
    void processGem3Doors();
    void processNewSpellLearned();

    bool boxTop1FrontSolved = false, boxTop1BackSolved = false;
    bool romanLeversSolved = false, romanKeyPlaced = false, boxTop2keyDoorsOpen = false;
    bool boxTop2FrontSolved = false, boxTop2BackSolved = false;
    bool boxTop3FrontSolved = false, boxTop3BackSolved = false;
    bool swapSolved = false, boxBot1SldersSolved = false, boxBot1RotatorPickedUp = false;
    bool boxBot2FrontSolved = false, boxBot2BackSolved = false, key2PickedUp = false;
    bool boxBot3FrontSolved = false, boxBot3BackSolved = false;
    bool gem2Solved = false;

    Puzzles::ArrowsPuzzle arrowsPuzzle1, arrowsPuzzle2, arrowsPuzzle3;
    Puzzles::SwapPuzzle swapPuzzle1{{.swapElements = jigList,
                                     .places = jigPlaceList,
                                     .initialPositions = {2, 3, 1, 0},
                                     .solutions = {{0, 1, 2, 3}}}};

    NetworkSliders boxBot1Sliders{sliderp2_List};
    NetworkSliders boxBot2Sliders{bb2_sliderList, {.maxSpeed = 1, .snapSpeed = 0.1f, .vibrateLength = 0.01f}};
    ElementList secretDoorGem3Slider1Points{Gem3LeverLeftStart, Gem3LeverLeftEnd};
    ElementList secretDoorGem3Slider2Points{Gem3LeverRightStart, Gem3LeverRightEnd};

    NewSpellNotice unlockNotice{camBoxBot3, GestureType::Unlock, castReveal};
};

}  // namespace hx
