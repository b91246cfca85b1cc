#pragma once

#include "LevelBase14.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The fourteenth cage. Two start sliders raise the rotor box, whose three dials turned home give the sliders box. Set
/// in the symbols box, its sliders pop out a button that turns the box round to a picture of five loose pieces; the
/// mended picture gives a crank. The Fire spell melts the frost off the fan, and the crank, set in its socket, spins
/// the fan and lifts the hatch over the code of the drawer's four wheels; the drawer holds the key.
class Level14 : public CageLevel<Level14, LevelBase14> {
public:
    static constexpr CageOptions options{.lockedGems = {true, true, false}, .locksNote = false};

    Level14();

    CageStages stages;
    /// Once Fire has been cast on the fan, until the program ends.
    static inline bool usedFireOnFan = false;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processGem1Door();
    void processGem3Rotator();
    bool processStartSliders();
    bool dialsAreHome();
    bool processRotorDoors();
    bool processSymbolsDoor(Element* door, Vec3 axis);
    bool processSliderBox();
    void processBoxSliders();
    bool processEnterButtonPops();
    bool processEnterButton();
    bool processSymbolsBoxTurn();
    void processSwapBox();
    bool processRotatorBox();
    bool processFanSpell();
    bool processCrankPlaced();
    void processCrank();
    bool processWheels();
    bool processKeyInLock();

    Puzzles::SwapPuzzle swap1{
        {.swapElements = {PuzzlePiece_2, PuzzlePiece_4, PuzzlePiece_5, PuzzlePiece_6, PuzzlePiece_8},
         .places = {Emp_2, Emp_4, Emp_5, Emp_6, Emp_8},
         .initialPositions = {swapStarts.begin(), swapStarts.end()},
         .solutions = {{0, 1, 2, 3, 4}},
         .motion = {.raiseDirection = {0, -1, 0}}}};
    GemLock gem2Lock{.control = gem2Slider, .gem = gem2, .door = gem2Door};
    GemLock gem3Lock{.control = gem3Rotator, .gem = gem3, .door = doorGem3};
    float lastFrameRotatorCurrent = 0;
};

}  // namespace hx
