#pragma once

#include "LevelBase3.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/puzzles/ArrowBoxPuzzle.h"

namespace hx {

/// An arrow box: a joystick steps a window over a grid of tiles that wraps round at its edges.
struct ArrowBox {
    Ref<Element> knob;
    /// The joystick's points as the scene numbers them: left, up, the middle, right and down.
    ElementList points;
    Puzzles::ArrowBoxPuzzle* grid;

    /// Drags the knob, lets it drift home, and steps the grid while it stands nearest an end. No step is taken while
    /// `holdsStill`.
    void process(bool holdsStill) const;
};

/// The third cage. Two arrow boxes give a coin and two pieces of a map, and the coin box the third; the colour rings
/// open the board on which the map is laid and swapped into order. Reveal shows on the map the order of the shape
/// buttons, which open the lever's cupboard; with the lever in, the rotator box's wheels free the key.
class Level3 : public CageLevel<Level3, LevelBase3Mechanisms> {
public:
    /// The second gem sets off slowly.
    static constexpr CageOptions options{.gemLaunch = {1, 0.3f, 1}};

    Level3();

    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();

    bool processBox1();
    bool processBox2();
    bool processCoinPlace() const;
    bool processMap();
    bool processShapeButtons();
    bool processLeverPlace() const;
    bool processKey() const;

    ArrowBox box1{joystick2, empJoystick2_List, &arrowBoxPuzzle1};
    ArrowBox box2{joystick1, empJoystick_List, &arrowBoxPuzzle2};
};

}  // namespace hx
