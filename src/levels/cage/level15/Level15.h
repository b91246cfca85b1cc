#pragma once

#include <array>

#include "LevelBase15.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The fifteenth cage. Four letters spell the word that opens the key's casket: four drums give the E; a labyrinth,
/// finished by swapping two boards, turns its box round to a crane whose carriage a joystick drives, which gives the
/// L; a snake led through its maze turns its box round to wood that the Fire spell burns off the F; the A stands in
/// the word's board from the start. A knob beside the drums turns a hint drum between the clues of the drums, the word
/// and the crane.
class Level15 : public CageLevel<Level15, LevelBase15> {
public:
    static constexpr CageOptions options{.keepsLastPuzzle = true};

    Level15();

    /// The cell that the snake goes to from `cell` (1 to 16) when the button of that step is pressed; 0 where a wall
    /// stands in the way.
    static int snakeStep(int cell, int step);

    CageStages stages;

private:
    static constexpr int rows = 3;
    static constexpr int columns = 4;

    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    void processShapeRotators() const;
    bool processTriangleRotators() const;
    void processSwap();
    bool processTheLabyrinth() const;
    bool processJoystickPuzzle();
    void driveCarriage();
    void takeOrDrop();
    bool processSnakeBox();
    bool processBurnWoodPuzzle() const;
    bool processLetterPlacement();
    bool placeLetters();
    bool processKeyBoxPlace() const;
    bool processKeyBoxFire() const;
    bool processKey() const;
    void processGem3() const;

    Puzzles::SwapPuzzle boards{
        {.swapElements = {swapperClick_2, swapperClick_1},
         .places = {empSwapper_1, empSwapper_2},
         .initialPositions = {1, 0},
         .solutions = {{0, 1}},
         .motion = {.lowerHeight = 0.015f, .heigherHeight = 0.03f, .swapSpeed = 0.1f, .raiseDirection = {1, 0, 0}},
         .disableOnSolved = true}};
    ElementList labyrinthPathStart{empLab_1, empLab_2, empLab_3};
    ElementList labyrinthPathEnd{empLab_3, empLab_4, empLab_5, empLab_6};
    PointMap joystickNetwork;

    // The crane: what lies in each cell, where its carriage is bound, and what it carries.
    std::array<std::array<Ref<Element>, columns>, rows> cells{};
    std::array<std::array<Ref<Element>, columns>, rows> cellMarkers{};
    int column = 0;
    int row = rows - 1;
    Ref<Element> carried;
    Vec3 carriageVelocity{0};

    // The word: the letter in each slot, and the item and piece of each letter, A, L, E and F.
    std::array<Ref<Element>, 4> placedLetters{letterAPlaced};
    std::array<Ref<Element>, 4> letterItems{itemA, itemL, itemE, itemF};
    std::array<Ref<Element>, 4> letterElements{letterAPlaced, letterL, pickupE, letterF};
    std::array<Ref<Element>, 4> letterEntries{empLettersEnd_2, empLettersEnd_4, empLettersEnd_6, empLettersEnd_8};
    std::array<Ref<Element>, 4> letterSeats{empLettersEnd_1, empLettersEnd_3, empLettersEnd_5, empLettersEnd_7};

    Ref<Element> snakeTarget = empSnakes_01;
    bool letterPlacementSolved = false;

    GemLock gem2Lock{.control = gem2Door, .gem = gem2, .limit = 0.4f};
    GemLock gem3Lock{.control = gem3Rotator, .gem = gem3, .door = gem3Door, .limit = 0.4f};
};

}  // namespace hx
