#include "LevelBase43.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// The ghost train, the valve with its lamps and the tile board on one frame, for looking at: only the overview camera
/// zooms.
class Level43 : public UnlistedBox<Level43, LevelBase43> {
public:
    static constexpr bool remembersPlate = true;

    Level43() { registerZoomArea(nullptr, camOverview); }
    void process() {}
};

HX_LEVEL(Level43)

}  // namespace hx
