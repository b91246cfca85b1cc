#include "LevelBase110.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonPath.h"
#include "levels/box/mechanics/ColumnDrops.h"
#include "levels/box/mechanics/MaskStops.h"

namespace hx {

/// Hold the button as the turning window points at each place in the order of their numbers, drop lamps into the
/// columns until every star is green, and draw the lattice in one stroke.
class Level110 : public BoxLevel<Level110, LevelBase110> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState first = mask.process(), second = columns.process();
        return {first, second, lattice.process()};
    }

private:
    MaskStops mask{{.button = {p173PnHButton0Group},
                    .mask = p173MaskRotator,
                    .stops = 6,
                    .order = p173StopOrder,
                    .turnsAlone = MaskStops::Turning{.speed = 0.2f, .sideCamera = camASide}}};
    ColumnDrops columns{{.puzzle = 1,
                         .counter = {.button = p161Button0Group, .speed = 40},
                         .countLamps = p161LedList,
                         .reset = p161ResButton0Group,
                         .lever = p161Lever,
                         .greens = p161GreenList,
                         .reds = p161RedList,
                         .marks = p161YellowList,
                         .columns = 6,
                         .wanted = p161TargetCells,
                         .steps = 28}};
    ButtonPath lattice{{.buttons = p168ButtonGroups, .paths = p168PathList, .joins = p168PathEnds}};
};

HX_LEVEL(Level110)

}  // namespace hx
