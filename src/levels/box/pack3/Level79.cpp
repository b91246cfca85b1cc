#include "LevelBase79.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonPath.h"
#include "levels/box/mechanics/ColumnTiles.h"
#include "levels/box/mechanics/DwellCounters.h"

namespace hx {

/// Build a street of houses as its sign shows, leave the lamplighter's strings burning as their badges ask, and draw
/// a star of two triangles in one stroke.
class Level79 : public BoxLevel<Level79, LevelBase79> {
public:
    static constexpr BoxOptions options{.crankSnaps = false};

    BoxPuzzles processPuzzles() { return {street.process(), lamps.process(), star.process()}; }

private:
    ColumnTiles street{{.tiles = p109TileList, .start = p109Start, .targets = p109Target}};
    DwellCounters lamps{{.puzzle = 1, .lever = p44Lever, .leds = p44LedList, .sizes = p44Sizes, .targets = p44Targets}};
    ButtonPath star{{.buttons = p159ButtonGroups, .paths = p159PathList, .joins = p159Joins, .shared = p159Crossings}};
};

HX_LEVEL(Level79)

}  // namespace hx
