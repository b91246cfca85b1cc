#pragma once

#include <array>
#include <vector>

#include "LevelBase21.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NewSpellNotice.h"
#include "levels/cage/frame/TogglePattern.h"
#include "levels/cage/level21/SpringBall.h"
#include "levels/cage/puzzles/MathSwapPuzzle.h"

namespace hx {

/// The twenty-first cage. A spring pinball gives the dragon coin, which lets three levers raise three squares, one for
/// each box: the button box, whose coins must fill its groups as their rules count, gives an eye part; the four box,
/// whose fields take the patterns of the hint buttons, gives a cross; the eye box's smasher, worked by the Force spell,
/// beats the cross into a spring. The spring lets the second pinball give the other eye part, and the eye, whole, frees
/// the key.
class Level21 : public CageLevel<Level21, LevelBase21> {
public:
    Level21();

    CageStages stages;

    /// A spring launcher and its ball, with the button at the top that sends the reward out.
    struct Pinball {
        Ref<Element> lever, spring, tip, ground, ball, button, mover, reward, item;
        SpringBall motion = {};
        bool rewardTaken = false;
    };

    const Pinball& pinball(int number) const { return number == 1 ? pinball1 : pinball2; }
    const Puzzles::SwapWithEmptiesAndMathPuzzle& coinBox() const { return buttonSwap; }

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    void processPinball(Pinball& pinball, bool springIn);
    void processHintLevers();
    void processCoinLevers();
    bool processButtonBox();
    void processEyeBox();
    void processEyeOpening();
    void processForging();
    bool processFourBox();

    /// The first square that the finger lets go over the socket, which it spends.
    bool squarePlacedOn(Element* socket, Element* placed);

    Pinball pinball1{leverSpring1, spring1,      Empty,          ball1Ground,   ball1,
                     buttonBall1,  spring1Mover, coinPickupMain, itemDragonCoin};
    Pinball pinball2{leverSpring2, spring2Placed, empSpring2, ball2Ground, ball2,
                     buttonBall2,  spring2Mover,  eye2Part,   itemEye2};

    std::array<bool, 3> squareTaken{};
    bool buttonBoxRotatedSolved = false;
    bool eyeBoxRotationSolved = false;
    bool didEyesPlacedSolved = false;
    bool eyeBoxSolved = false;
    bool springCreateSolved = false;
    bool fourBoxRotateSolved = false;
    std::array<bool, 4> buttonsSolved{};
    float blinkTimer;

    Puzzles::SwapWithEmptiesAndMathPuzzle buttonSwap;
    TogglePattern hintButtons{
        {.selector = {.buttons = hintSqrButton_List, .followers = hintSqrButtonGlow_List, .letsOut = false}}};
    TogglePattern fields;
    GemLock gem2Lock{.control = gem2Rotator, .gem = gem2, .door = gem2door, .limit = 0.4f};
    GemLock gem3Lock{.control = buttonGem3, .gem = gem3, .door = gem3Door};
    NewSpellNotice forceNotice{camEye, GestureType::Force, castForceZoom, eyeBox};
};

}  // namespace hx
