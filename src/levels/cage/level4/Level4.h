#pragma once

#include "LevelBase4.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/NetworkSliders.h"

namespace hx {

/// The fourth cage. A chain of five boxes: the doors box gives two knobs to the first ring box, whose key opens the
/// star box and its ring; the second key is the dial of the code box, behind which lie the movers and the third ring;
/// the third key splits in the key box, which Unlock opens on the key of the door.
class Level4 : public CageLevel<Level4, LevelBase4Mechanisms> {
public:
    /// The last puzzle stays the hint once the cage key is taken.
    static constexpr CageOptions options{.keepsLastPuzzle = true};

    Level4();

    /// How a door of the doors box stands: it springs ajar once, when nothing holds it; pushed shut, it stays shut.
    enum class RotatorDoor { Closed, Open, ClosedByPlayer };

    /// The doors box's tracks at these stops of its turntables, 0 for a turntable whose door is not shut.
    static PointMap doorsNetworkAt(int turntable1, int turntable2);
    /// The points that hold each door shut.
    static constexpr std::array<std::array<int, 2>, 2> doorLocks{{{1, 3}, {7, 9}}};

    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();

    // Level4Boxes.cpp
    void processDoorsBox();
    void processDoor(int door, const ElementList& occupied);
    bool processKnobs();
    bool processStar();
    bool processTopSliders();
    bool processFrontCode();
    bool processMovers();
    bool processKeyBits();
    bool processKeyDoor();
    bool processRing(Puzzles::SquareRotatorPuzzle& ring, Element* box);

    NetworkSliders doorSliders{p1BoxSliders_List, {.normal = NetworkSliderOptions::Normal::Up}};
    std::array<RotatorDoor, 2> doorStates{RotatorDoor::Closed, RotatorDoor::Closed};

    bool frontPairOpen = false;

    PointMap moverNetwork = networkOf(moverTracks);
    NetworkSliders movers{p4Mover_List};
};

}  // namespace hx
