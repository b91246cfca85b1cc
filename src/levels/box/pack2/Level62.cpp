#include "LevelBase62.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ColumnTiles.h"
#include "levels/box/mechanics/LeverStages.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {

/// Put a poster together, hop a lever along four routes, and join a sea serpent's tail to its head.
class Level62 : public BoxLevel<Level62, LevelBase62> {
public:
    Level62() { Mechanic::lock(p107ColList); }

    BoxPuzzles processPuzzles() { return {poster.process(), hops.process(), serpent.process()}; }

private:
    SwapTiles poster{{.tiles = p50TileList,
                      .start = {5, 4, 3, 2, 1, 0},
                      .homes = p50Correct,
                      .gaps = 2,
                      .glow = 4,
                      .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f}}};
    LeverStages hops{{.puzzle = 1, .lever = p56Lever, .routes = p56Correct}};
    ColumnTiles serpent{{.tiles = p107TileList, .start = {0, 1, 10, 3}, .targets = tileSolution}};
};

HX_LEVEL(Level62)

}  // namespace hx
