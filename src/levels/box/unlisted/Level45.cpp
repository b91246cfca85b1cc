#include "LevelBase45.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// The ghost train, the valve with its gauge and the button path on one frame, for looking at: only the overview camera
/// zooms.
class Level45 : public UnlistedBox<Level45, LevelBase45> {
public:
    static constexpr bool remembersPlate = true;

    Level45() { registerZoomArea(nullptr, camOverview); }
    void process() {}
};

HX_LEVEL(Level45)

}  // namespace hx
