#include "LevelBase42.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// The ghost train, the ring of wheels and the lever bank on one frame, for looking at: only the overview camera zooms.
class Level42 : public UnlistedBox<Level42, LevelBase42> {
public:
    Level42() { registerZoomArea(nullptr, camOverview); }
    void process() {}
};

HX_LEVEL(Level42)

}  // namespace hx
