#pragma once

#include <array>

#include "LevelBase17.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/CodeEntry.h"
#include "levels/cage/frame/DialCode.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NewSpellNotice.h"
#include "levels/cage/frame/TogglePattern.h"
#include "levels/cage/level17/DragonLights.h"
#include "levels/cage/level17/Weights.h"
#include "levels/cage/puzzles/SwapPuzzle.h"

namespace hx {

/// The seventeenth cage. Its two front weights, frozen and melted to their stars, open the weights box; the three
/// numbered weights hung on the rope hooks, made heavier with Freeze and lighter with Fire until each hook points at
/// its star, free the triangle. Set in its socket the triangle makes two levers that open the hint doors, and the four
/// patterns of the hint plates, pushed into the button board, free the shower. The dragon rotator's plates swapped onto
/// their numbers show a ring whose turn plays the dragons' sequence; repeated on the buttons it turns the box round to
/// the shower's place, where the shower's slider turns each number into a letter. Those letters, set on the dials of
/// the numbers, open the key's door.
class Level17 : public CageLevel<Level17, LevelBase17> {
public:
    Level17();

    /// The arm of the shower along which its slider may go: the one at the stop where the shower rests, while the
    /// slider is nearest that arm's end or the middle; -1 while the shower turns or the slider is nearest another end.
    static int armOf(int showerStop, int nearestEnd);

    CageStages stages;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    void processWeightPickups() const;
    bool processTrianglePickup() const;
    bool processTriangleLevers() const;
    bool processBoard();
    bool processPattern(int pattern) const;
    bool processShowerPickup() const;
    bool processPlates();
    bool processDragonSequence();
    bool processShowerPlace() const;
    void processShower() const;

    FrozenWeights frontWeights;
    RopeWeights ropeHooks;
    bool hooksAtGoals = false;
    TogglePattern buttonBoard;
    Puzzles::SwapPuzzle dragonSwap;
    DragonLights dragons{dragonGlow_List, {dragonSequence.begin(), dragonSequence.end()}};
    CodeEntry dragonButtons{{.code = {dragonSequence.begin(), dragonSequence.end()}}};
    /// Each arm, its end first, in the order of the shower's stops: bottom, left, top and right.
    const std::array<ElementList, 4> showerArms;
    /// The letters and numbers at the end of each arm, in the same order.
    const std::array<ElementList, 4> showerLetters, showerNumbers;
    DialCode combination{{.dials = combinationRot_List, .code = {comboCode.begin(), comboCode.end()}}};
    GemLock gem2Lock{.control = gem2Lever, .gem = gem2};
    GemLock gem3Lock{.control = gem3Box, .gem = gem3};
    NewSpellNotice freezeNotice{camWeights, GestureType::Freeze, castFront_1};
};

}  // namespace hx
