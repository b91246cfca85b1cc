/*
 * Joins a lane runner, a sequence of button presses and a set of dials into one level. The secret
 * door has no puzzle of its own: it copies its material target once and its current value on each
 * call from the first dial symbol.
 */
#include "LevelBase55.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LaneRunner.h"
#include "levels/box/mechanics/PressSequence.h"
#include "levels/box/mechanics/SelectDials.h"

namespace hx {

/// Steer a dodgem through the traffic, press the buttons that four cards name, and bring two stars to the top.
class Level55 : public BoxLevel<Level55, LevelBase55> {
public:
    // The body runs after the members are built, so it reads the symbol's target as the dials have
    // left it.
    Level55() { p63_SecretDoor0->animateMaterialTo = p63_Symbol0->animateMaterialTo; }

    BoxPuzzles processPuzzles() {
        const BoxPuzzles puzzles{runner.process(), grid.process(), dials.process()};
        // Comes after the dials are processed, so the door shows this call's value.
        p63_SecretDoor0->current = p63_Symbol0->current;
        return puzzles;
    }

private:
    LaneRunner runner{{.player = p121_Player,
                       .lanes = p121_PlayerLocList,
                       .killers = p_121_KillerList,
                       .finish = p_121_FinishList,
                       .buttons = p121_ButtonGroups}};
    PressSequence grid{{.buttons = p14ButtonGroups, .order = p14Correct, .puzzle = 1, .locks = true}};
    SelectDials dials{{.rotators = p63_RotatorList,
                       .faces = p63_DialList,
                       .symbols = p63_SymbolList,
                       .buttons = p63_ButtonGroups,
                       .stops = p63Hotspots,
                       .start = p63StartHotspot,
                       .faceGlow = 0.3f}};
};

HX_LEVEL(Level55)

}  // namespace hx
