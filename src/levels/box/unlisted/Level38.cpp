#include "LevelBase38.h"
#include "levels/box/frame/UnlistedBox.h"
#include "levels/box/mechanics/PopUpFigure.h"

namespace hx {

/// A box of the early layout, which no pack lists and which runs none of the box rules: wind its crank and a clown
/// pops out of it, to bounce for as long as the box stays. Beside it stand the two rows of sliders and a second crank
/// of a second puzzle, which nothing drives.
class Level38 : public UnlistedBox<Level38, LevelBase38> {
public:
    Level38() {
        registerZoomArea(BSide, camBSide);
        registerZoomArea(nullptr, camOverview);
    }

    void process() { figure.process(); }

private:
    PopUpFigure figure{{.crank = handle, .lid = top, .overview = camOverview, .figure = jumpingObj}};
};

HX_LEVEL(Level38)

}  // namespace hx
