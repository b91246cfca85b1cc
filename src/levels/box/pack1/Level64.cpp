#include "LevelBase64.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/BeaconButtons.h"
#include "levels/box/mechanics/FlipOrder.h"
#include "levels/box/mechanics/PumpGauge.h"

namespace hx {

/// Press the juggler's balls as they light up, pump the tower up to its bell, and turn the cards as their hands point.
class Level64 : public BoxLevel<Level64, LevelBase64> {
public:
    BoxPuzzles processPuzzles() { return {balls.process(), tower.process(), cards.process()}; }

private:
    GuidedPresses balls{{.puzzle = 0, .buttons = p16RndButtonGroups, .order = p16Correct}};
    PumpGauge tower{{.puzzle = 1, .lever = p27Lever0, .meter = p27GaugeMeter, .shard = GemShard1, .gain = 0.3f}};
    FlipOrder cards{
        {.tiles = p93TileList, .rightFaces = p93TileSList, .wrongFaces = p93TileXList, .order = p93Correct}};
};

HX_LEVEL(Level64)

}  // namespace hx
