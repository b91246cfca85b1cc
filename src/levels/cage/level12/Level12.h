#pragma once

#include <array>
#include <vector>

#include "LevelBase12.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/NewSpellNotice.h"
#include "levels/cage/frame/TogglePattern.h"

namespace hx {

/// The twelfth cage. Two pairs of sliders let the four little doors of the toilet box spring ajar, and the dials behind
/// them free its locks; the box turns round to a lever and a roll of paper. Three hints draw the patterns of the main
/// box's nine buttons: a board that the Fire spell burns away, the paper unrolled from its holder, and a box that the
/// Reveal spell opens. The window over the buttons shows the sign of the hint that it wants; after the third pattern
/// the box turns round to the key.
class Level12 : public CageLevel<Level12, LevelBase12> {
public:
    Level12();

    CageStages stages;

    /// How a little door of the toilet box stands: shut by its sliders, sprung open, or shut by the player while its
    /// sliders still free it.
    enum class DoorState { Closed, Open, ClosedByPlayer };

    DoorState doorState(int door) const { return doors.at(door); }

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processBoxFront();
    void processDoor(int door);
    bool processBoxBack();
    bool processFire();
    bool processPaper();
    bool processReveal();
    bool processButtons();
    bool processKey();

    std::array<DoorState, 4> doors{};
    bool buttonsOneSolved = false;
    bool buttonsTwoSolved = false;

    TogglePattern board{
        {.layers = {buttons_List}, .patterns = {patterns.begin(), patterns.end()}, .followers = {buttonsGlow_List}}};
    NewSpellNotice fireNotice{camHint2, GestureType::Fire, fireHint2Click};
    GemLock gem2Lock{.control = gem2Door, .gem = gem2};
    GemLock gem3Lock{.control = gem3Slider, .gem = gem3, .door = gem3Door, .limit = 0.6f};
};

}  // namespace hx
