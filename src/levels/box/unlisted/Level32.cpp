#include "LevelBase32.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// An early box with sixteen lettered buttons, laid out to be looked at: its four sides zoom in, and nothing moves.
class Level32 : public UnlistedBox<Level32, LevelBase32> {
public:
    Level32() {
        registerZoomArea(ASide, camASide);
        registerZoomArea(BSide, camBSide);
        registerZoomArea(CSide, camCSide);
        registerZoomArea(DSide, camDSide);
        registerZoomArea(nullptr, camOverview);
    }
    void process() {}
};

HX_LEVEL(Level32)

}  // namespace hx
