#pragma once

#include "LevelBase2.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/NetworkSliders.h"
#include "levels/cage/puzzles/MathSwapPuzzle.h"

namespace hx {

/// A riser tube at a corner of the cage. Its puzzle opens the shell on top, whose button raises the tube.
struct RiserTube {
    ElementList shells;  ///< The first one is watched.
    Ref<Element> button;
    Ref<Element> tube;

    /// True in the event in which the tube starts to rise.
    bool processButton() const;
};

/// A box with a lock that a key turns, and behind it a sum puzzle that frees the next key.
struct LockBox {
    Ref<Element> item;
    Ref<Element> place;
    Ref<Element> shownKey;
    Ref<Element> lock;
    Ref<Element> box;
    Puzzles::MathSwapPuzzle* sums;
    ElementList keyDoors;  ///< The first one is watched.
    Ref<Element> pickup;
    Ref<Element> nextKey;

    /// True when the lock has been turned to its stop and let go; the box then opens.
    bool processLock() const;
    /// True when the next key is taken.
    bool processBack() const;
};

/// The second cage. Four riser tubes, each opened by a puzzle at its foot, show the code of the four-lever box; a chain
/// of keys runs from that box through two sum boxes and the rotators holder to the key of the door. TheSea, drawn on a
/// hatch, raises the mermaid's scales.
class Level2 : public CageLevel<Level2, LevelBase2Mechanisms> {
public:
    Level2();

    /// Tube 2: tracks on four stacked cubes, which join at some of their stops.
    static CarriedNetwork::Setup tube2Tracks();
    /// The tracks as they are joined at these stops of the cubes, from the bottom.
    PointMap tube2NetworkAt(std::span<const int> stops) const { return tube2.networkAt(stopsOfRings(stops)); }

    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();
    void setUpTubes();

    // Level2Tubes.cpp
    bool processTube1();
    bool processTube2();
    bool processTube4();

    // Level2.cpp
    bool processHintDoor() const;
    bool processFourLeverBox() const;
    bool processKeyPlace3();
    void processGem2Door() const;
    bool processGem3Lock() const;

    /// Each ring of `tube2Tracks` takes the stop of its carrier.
    static std::vector<int> stopsOfRings(std::span<const int> cubeStops);

    RiserTube tube1Top{{sphereOpen_01, sphereOpen_02}, buttonTube_01, riserTube_01};
    RiserTube tube2Top{{sphereOpen_03, sphereOpen_04}, buttonTube_02, riserTube_02};
    RiserTube tube3Top{{sphereOpen_07, sphereOpen_08}, buttonTube_03, riserTube_03};
    RiserTube tube4Top{{sphereOpen_05, sphereOpen_06}, buttonTube_04, riserTube_04};

    CarriedNetwork tube2{tube2Tracks()};
    PointMap tube2PointsMap;
    NetworkSliders tube2Slider{{slider}, {.maxSpeed = 1, .snapSpeed = 0.1f}};
    LockBox lockBox1{itemKey1,      keyPlaced1Zoom, keyPlaced1, keyPlaced1Background, boxPuzzle1, &swapPuzzle1,
                     keyDoor2_List, keyPickup2,     itemKey2};
    LockBox lockBox2{itemKey2,    keyPlaced2Zoom, keyPlaced2, keyPlaced2Background, boxPuzzle2, &swapPuzzle2,
                     keyDoorList, keyPickup3,     itemKey3};
};

}  // namespace hx
