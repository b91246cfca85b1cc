#pragma once

#include "LevelBase19.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"
#include "levels/cage/frame/GlowChain.h"
#include "levels/cage/frame/SpellToggle.h"
#include "levels/cage/level19/BlockGrid.h"

namespace hx {

/// The nineteenth cage. Two grids of sliding blocks, each brought to its outlines, give two slider pieces; set into the
/// first box's tracks, their small sliders pushed to the stars turn the box round to a path of lamps, which lit opens
/// the door on the rotator. Set on the second box and turned, the rotator opens its doors on a gear wheel, which sends
/// the box round to two paths of lamps, the second fed by the first; lit, they send it back and open the door on the
/// gear. That gear on the third box's key door, and Fire on the ice that holds its train, turn the box round to the
/// last path, which lit turns the key door over on the key.
class Level19 : public CageLevel<Level19, LevelBase19> {
public:
    Level19();

    CageStages stages;

    BlockGrid gridA, gridB;
    GlowPath glowA, glowB1, glowB2, glowC;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processSliderPuzzle();
    bool processGlowA();
    bool processLever();
    bool processGlowB();
    void processGearTrain();
    bool processGear();
    bool processGlowC();
    bool processKeyDoor();
    bool processKey();

    GemLock gem2Lock{.control = gem2Door, .gem = gem2, .limit = 0.4f, .freesFrom = 0.5f};
    GemLock gem3Lock{.control = gem3Slider, .gem = gem3, .door = gemDoor3, .freesFrom = 0.4f};
    SpellToggle fire{{.wand = itemWand,
                      .target = castFire,
                      .part = iceGear,
                      .back = GestureType::None,
                      .effect = empCastFIre,
                      .showsEffect = false,
                      .once = true}};
};

}  // namespace hx
