#include "LevelBase94.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/HeldTurners.h"
#include "levels/box/mechanics/SwapTiles.h"
#include "levels/box/mechanics/TriedPresses.h"

namespace hx {

/// Swap ten tiles until the column lamps read as their sign, find the order of nine buttons on turners, and hold two
/// dials round to their stars before the red button lets the shard go.
class Level94 : public BoxLevel<Level94, LevelBase94> {
public:
    BoxPuzzles processPuzzles() { return {columns.process(), order.process(), dials.process()}; }

private:
    SwapTiles columns{{.tiles = p116TileList,
                       .start = p116Start,
                       .glow = 3,
                       .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f},
                       .columns = SwapTiles::ColumnLamps{.lamps = p116LedList,
                                                         .marked = p116Lit,
                                                         .targets = p116Targets,
                                                         .rule = SwapTiles::ColumnLamps::Rule::one}}};
    TriedPresses order{{.buttons = p119ButtonGroups,
                        .turners = p119RotatorList,
                        .rightLamps = p119LedGreenList,
                        .wrongLamps = p119LedYellowList,
                        .order = p119Order}};
    HeldTurners dials{{.puzzle = 2,
                       .holds = {p120ButtonGroups[0], p120ButtonGroups[1]},
                       .dials = p120RotatorList,
                       .rates = p120Rates,
                       .stops = p120Stops,
                       .targets = p120Targets,
                       .release = p120ButtonGroups[2]}};
};

HX_LEVEL(Level94)

}  // namespace hx
