#include "LevelBase53.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ConnectedTiles.h"
#include "levels/box/mechanics/GaugeValves.h"
#include "levels/box/mechanics/StepDials.h"

namespace hx {

/// Raise steam for the organ, set four dials to the signs on the cross, and carry a mended heart to the top row.
class Level53 : public BoxLevel<Level53, LevelBase53> {
public:
    BoxPuzzles processPuzzles() { return {valves.process(), dials.process(), heart.process()}; }

private:
    GaugeValves valves{{.puzzle = 0,
                        .valves = p7ValveList,
                        .stops = 8,
                        .targets = {3, 5, 4},
                        .gauge = p7GaugeSlider,
                        .shard = GemShard0}};
    StepDials dials{{.puzzle = 1, .dials = p8DialList, .buttons = p8ButtonGroups, .stops = 8, .targets = dialsCorrect}};
    ConnectedTiles heart{{.tiles = p12TileSecretList,
                          .columns = 2,
                          .movable = {1, 2},
                          .leader = 1,
                          .goals = {0, 1},
                          .camera = camCSide,
                          .reset = {p12ResButton0Group}}};
};

HX_LEVEL(Level53)

}  // namespace hx
