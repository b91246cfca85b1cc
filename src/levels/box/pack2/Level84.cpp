#include "LevelBase84.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/PumpedDial.h"
#include "levels/box/mechanics/TickingRing.h"

namespace hx {

/// Slide four horses to their pennants, stop eight ticking hands on their stars, and pump a gauge full.
class Level84 : public BoxLevel<Level84, LevelBase84> {
public:
    Level84() {
        for (Element* horse : p49TileList) setHotspots(horse, 4, {.snapSpeed = 1});
    }

    BoxPuzzles processPuzzles() { return {processHorses(), ring.process(), pump.process()}; }

private:
    /// Horse k belongs on stop k, and counts as soon as it is let go nearest to that.
    static PuzzleState processHorses() {
        if (Mechanic::isFinished(0)) Mechanic::lock(p49TileList);
        for (Element* horse : p49TileList) dragLinear(horse);
        return PuzzleState::counting(p49TileList.size(),
                                     [](int k) { return getHotspot(p49TileList[k]) == k && !p49TileList[k]->focused; });
    }

    TickingRing ring{{.rotators = p86RotatorList,
                      .wheels = p86_WheelList,
                      .start = {2, 1, 2, 1, 3, 0, 0, 0},
                      .order = ringOrder,
                      .stopButton = {.button = p86_Button0Group, .speed = 40},
                      .resetButton = {p86ResetButtonGroup}}};
    PumpedDial pump{{.puzzle = 2, .lever = p51Lever, .dial = p51DialRotator, .shard = GemShard2}};
};

HX_LEVEL(Level84)

}  // namespace hx
