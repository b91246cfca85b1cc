#include "LevelBase44.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// The ghost train, the walker on its points and the spawner tiles on one frame, for looking at: only the overview
/// camera zooms.
class Level44 : public UnlistedBox<Level44, LevelBase44> {
public:
    Level44() { registerZoomArea(nullptr, camOverview); }
    void process() {}
};

HX_LEVEL(Level44)

}  // namespace hx
