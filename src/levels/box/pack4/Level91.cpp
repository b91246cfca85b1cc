#include "LevelBase91.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ColumnTiles.h"
#include "levels/box/mechanics/DwellCounters.h"
#include "levels/box/mechanics/PatternWindows.h"

namespace hx {

/// Leave each string of lamps burning up to its starred lamp, three times over, play the tune on the sign, and copy
/// three stretches of the lamp pattern onto four buttons.
class Level91 : public BoxLevel<Level91, LevelBase91> {
public:
    Level91() { setHotspots(p111Lever3, p111Stops, {.snapSpeed = 1}); }

    BoxPuzzles processPuzzles() {
        const PuzzleState first = lamps.process(), second = tune.process();
        slideFrame();
        return {first, second, copies.process()};
    }

private:
    /// The frame over the pattern moves as one: it shows a stretch, and changes nothing.
    void slideFrame() {
        if (Mechanic::isFinished(2)) Mechanic::lock(p111Lever3);
        dragLinear(p111Lever3);
        for (Element* lever : p111LeverList) lever->current = p111Lever3->current;
    }

    DwellCounters lamps{{.puzzle = 0,
                         .lever = p47Lever,
                         .leds = p47LedList,
                         .sizes = p47Sizes,
                         .targets = p47Targets,
                         .phases = std::size(p47Targets) / std::size(p47Sizes),
                         .marks = p47LedGreenList}};
    ColumnTiles tune{{.tiles = p113TileList, .start = p113Start, .targets = p113Target}};
    PatternWindows copies{{.toggles = {p111ButtonGroups.begin(), p111ButtonGroups.end() - 1},
                           .submit = p111ButtonGroups.back(),
                           .lamps = p111LedList,
                           .pattern = p111Pattern,
                           .windows = p111Windows}};
};

HX_LEVEL(Level91)

}  // namespace hx
