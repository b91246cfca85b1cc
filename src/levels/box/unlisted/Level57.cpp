#include "LevelBase57.h"
#include "levels/box/mechanics/FlipAllButOne.h"
#include "levels/box/mechanics/LitButtons.h"
#include "levels/box/unlisted/EarlyBox.h"

namespace hx {

/// An early box: two levers aim at one of nine tiles, and the button turns that tile over for good. Two of them carry
/// a button on their backs, and once both are in the crank comes out.
class Level57 : public EarlyBox<Level57, LevelBase57> {
public:
    void process() {
        tiles.process();
        crank.process(hidden.process().solved);
    }

private:
    FlipAllButOne tiles{{.puzzle = 0,
                         .tiles = TileList,
                         .columnLever = Lever0,
                         .rowLever = Lever1,
                         .flip = Button0Group,
                         .start = 0,
                         .turns = FlipAllButOne::Turns::aimedOnce}};
    LitButtons hidden{{.buttons = {Button1Group, Button2Group}}};
};

HX_LEVEL(Level57)

}  // namespace hx
