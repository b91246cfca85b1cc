#include "LevelBase37.h"
#include "levels/box/frame/UnlistedBox.h"
#include "levels/box/mechanics/PopUpFigure.h"

namespace hx {

/// A box of the early layout, which no pack lists and which runs none of the box rules: wind its crank and a clown
/// pops out of it, to bounce for as long as the box stays. Beside it stand the four dials, four buttons and three cards
/// of a second puzzle, which nothing drives.
class Level37 : public UnlistedBox<Level37, LevelBase37> {
public:
    Level37() {
        registerZoomArea(BSide, camBSide);
        registerZoomArea(DSide, camDSide);
        registerZoomArea(nullptr, camOverview);
    }

    void process() { figure.process(); }

private:
    PopUpFigure figure{{.crank = handle, .lid = top, .overview = camOverview, .figure = jumpingObj}};
};

HX_LEVEL(Level37)

}  // namespace hx
