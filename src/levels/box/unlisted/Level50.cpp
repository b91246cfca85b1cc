#include "LevelBase50.h"
#include "levels/box/frame/UnlistedBox.h"

namespace hx {

/// A box with no puzzles, for its crank alone: the crank comes out once side B is looked at, and winding it to its end
/// opens the box.
class Level50 : public UnlistedBox<Level50, LevelBase50> {
public:
    static constexpr BoxRules rules = BoxRules::full;
    static constexpr size_t puzzles = 3;

    Level50() {
        registerZoomArea(BSide, camBSide);
        registerZoomArea(nullptr, camOverview);
        setHotspots(HandleCtrl, 2, {.snapSpeed = 1});
    }

    void process() {
        // Its three parts telescope out together, and go on to their ends whatever the camera does then.
        if (HexcrateUtils::GetCurrentCamera() == camBSide.get() && isAtStart(handle0)) {
            for (Element* part : handleList) play(part, {.speed = 2});
        }
        if (!isAtEnd(handle0)) return;
        rotateAbove(HandleCtrl, {.speed = -1});
        HandleFill0R->current = HandleCtrl->current;
        if (HandleCtrl->current >= 1 && HandleCtrl->usable) {
            HexcrateUtils::EndingPlay(camOverview, top);
            HandleCtrl->usable = false;
        }
    }
};

HX_LEVEL(Level50)

}  // namespace hx
