#include "LevelBase103.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ParityLevers.h"
#include "levels/box/mechanics/RollingTile.h"
#include "levels/box/mechanics/SwipedRoute.h"

namespace hx {

/// Walk a tile over eight numbered cells in order, set five notched levers so that six lamps stand lit and dark as
/// marked, and roll a tile onto six fins each the right way up.
class Level103 : public BoxLevel<Level103, LevelBase103> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState walked = route.process();
        const PuzzleState lit = lamps.process();
        return {walked, lit, fins.process()};
    }

private:
    SwipedRoute route{{.camera = camASide,
                       .tiles = p145TileList,
                       .marks = p145SymbolList,
                       .board = {.columns = 4},
                       .route = p145Route}};
    ParityLevers lamps{{.puzzle = 1,
                        .levers = p146LeverList,
                        .stops = p146Stops,
                        .lamps = p146LedList,
                        .windows = p146Windows,
                        .wanted = p146Wanted}};
    RollingTile fins{{.camera = camCSide,
                      .tiles = p147TileList,
                      .board = {.columns = 4},
                      .spawner = p147Spawner,
                      .markers = p147TileFinList,
                      .finishes = p147Fins,
                      .deadEnds = {{.shown = p147CutOff, .awaited = p147CutOffFrom}},
                      .slidesLeft = true}};
};

HX_LEVEL(Level103)

}  // namespace hx
