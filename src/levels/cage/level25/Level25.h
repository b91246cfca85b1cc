#pragma once

#include <vector>

#include "LevelBase25.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NetworkSliders.h"
#include "levels/cage/frame/SpellToggle.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The twenty-fifth cage. A labyrinth of three rings gives the circle, three arrow discs the square; the circle opens
/// the big box, whose dragon swap, frozen gear and sliding door give the rotator that opens its lid on a button and, at
/// last, on what Reveal lights there. The square brings out the circle box's hint buttons. Two rows of code rotators
/// give the liquid key and the metal, from which Fire, Force and Freeze forge the cage key.
class Level25 : public CageLevel<Level25, LevelBase25> {
public:
    Level25();

    CageStages stages;

    /// The labyrinth's network for the rings' present stops.
    const PointMap& rebuildCircleLabMap() { return labNetwork.network(); }
    /// For any stops of the three rings.
    PointMap circleLabMapAt(int a, int b, int c) const {
        const int stops[] = {a, b, b, c};
        return labNetwork.networkAt(stops);
    }

    int circleLabIndex = 0;
    int shapeRotatorIndex = 0;
    Puzzles::SwapPuzzle dragonSwap;

    bool didFreezeKeySolved = false;
    bool itemMetalPlacedSolved = false;
    bool didCircleItemAndMagic = false;
    bool itemRotatorSolved = false;
    bool squarePickupSolved = false;
    bool circlePickupSolved = false;
    bool circleLabSolved = false;
    bool shapeRotatorsSolved = false;
    bool circlePuzzleSolved = false;
    bool rotatorSquareSolved = false;
    bool rotatorCircleSolved = false;
    bool keyForgeSolved = false;

private:
    std::vector<Stage> table();

    // The steps of the level, in the order of an event.
    void processCircleLab();
    void processShapeRotators();
    void processCirclePuzzle();
    void processSquarePuzzle();
    void processRotatorSquare();
    void processRotatorCircle();
    void processKeyForge();
    void processGems();

    /// A row of code rotators that opens its door on an item at its code; true once the item is taken.
    static bool processCodeRotators(const ElementList& rotators, std::span<const int> code, Element* camera,
                                    Element* door, Element* pickup, Element* item);

    const PointMap* circleLabMap = nullptr;
    CarriedNetwork labNetwork;
    NetworkSliders labSliders{labSliders_List, NetworkSliderOptions{.normal = NetworkSliderOptions::Normal::Left,
                                                                    .normalOf = labSliders_2,
                                                                    .drag = {.maxSpeed = 1, .snapSpeed = 0.1f}}};
    SpellToggle ice{
        {.wand = itemWand, .target = iceCubesCast, .part = cubeIce, .effect = empFireList[0], .showsEffect = false}};
    GemLock gem2Lock{.control = gem2Door, .gem = gem2, .limit = 0.4f};
    GemLock gem3Lock{.control = gem3Slider, .gem = gem3, .door = gem3Door, .limit = 0.4f};
};

}  // namespace hx
