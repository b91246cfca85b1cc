#include "LevelBase59.h"
#include "levels/box/mechanics/PressSequence.h"
#include "levels/box/unlisted/EarlyBox.h"

namespace hx {

/// An early box: sixteen buttons with a sign on each, of which four are to be pressed in the order that the ticket
/// below them gives. A wrong one starts the order again; once it is in, the crank comes out.
class Level59 : public EarlyBox<Level59, LevelBase59> {
public:
    void process() { crank.process(buttons.process().solved); }

private:
    // The box reports no progress, so the box rules never mark the puzzle finished: the buttons go on moving once the
    // order is in, and a wrong one no longer undoes it.
    PressSequence buttons{{.buttons = ButtonGroups, .order = puzzleCorrect, .puzzle = 0}};
};

HX_LEVEL(Level59)

}  // namespace hx
