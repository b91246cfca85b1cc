#include "LevelBase49.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// An early box on a pedestal, laid out to be looked at: its sides zoom in, and nothing moves.
class Level49 : public UnlistedBox<Level49, LevelBase49> {
public:
    Level49() {
        registerZoomArea(ASide, camASide);
        registerZoomArea(BSide, camBSide);
        registerZoomArea(DSide, camDSide);
        registerZoomArea(nullptr, camOverview);
    }
    void process() {}
};

HX_LEVEL(Level49)

}  // namespace hx
