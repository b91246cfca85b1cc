#pragma once

#include <vector>

#include "LevelBase7.h"
#include "levels/cage/frame/CageLevel.h"

namespace hx {

/// The seventh cage. Two slider locks turn the coin box round; its ring knobs free the coin, and two little rotators
/// the third gem. The coin opens the second box, whose big rotator gives a handle; the Reveal spell shows the code of
/// four discs, which open the slot for the handle, and the handle turns the key door open.
class Level7 : public CageLevel<Level7, LevelBase7Mechanisms> {
public:
    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processSliders();
    bool processRing();
    bool processCoinDoors();
    bool processSecretGem();
    bool processBoxPuzzle2();
    bool processHandle();
};

}  // namespace hx
