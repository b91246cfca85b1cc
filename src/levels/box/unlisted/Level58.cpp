#include "LevelBase58.h"
#include "levels/box/mechanics/FlipAllButOne.h"
#include "levels/box/unlisted/EarlyBox.h"

namespace hx {

/// An early box: nine tiles, all showing clubs, of which a press turns over all but the one that two levers aim at.
/// The crank comes out once the tiles show the pattern on the card below them.
class Level58 : public EarlyBox<Level58, LevelBase58> {
public:
    void process() { crank.process(tiles.process().solved); }

private:
    FlipAllButOne tiles{{.puzzle = 0,
                         .tiles = TileList,
                         .columnLever = Lever0,
                         .rowLever = Lever1,
                         .flip = Button0Group,
                         .pattern = puzzleCorrect}};
};

HX_LEVEL(Level58)

}  // namespace hx
