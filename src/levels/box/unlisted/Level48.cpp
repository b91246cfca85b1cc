#include "LevelBase48.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// An early box on a pedestal, laid out to be looked at: its sides zoom in, and nothing moves.
class Level48 : public UnlistedBox<Level48, LevelBase48> {
public:
    Level48() {
        registerZoomArea(BSide, camBSide);
        registerZoomArea(DSide, camDSide);
        registerZoomArea(nullptr, camOverview);
    }
    void process() {}
};

HX_LEVEL(Level48)

}  // namespace hx
