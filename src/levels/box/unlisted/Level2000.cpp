#include "LevelBase2000.h"
#include "boxgame/HexcrateUtils.h"
#include "levels/box/frame/UnlistedBox.h"
#include "levels/box/mechanics/LitButtons.h"

namespace hx {

/// A box for trying out the box rules and the ending: once both of its buttons are in, the box opens. Its tiles, gauge
/// and lever are for show.
class Level2000 : public UnlistedBox<Level2000, LevelBase2000> {
public:
    static constexpr BoxRules rules = BoxRules::full;
    static constexpr size_t puzzles = 3;

    void process() {
        // Called on every event once both are in; the box rules open the box only once.
        if (buttons.process().solved) HexcrateUtils::EndingPlay(camOverview, top);
    }

private:
    LitButtons buttons{{.buttons = {ButtonLeftGroup, ButtonGroup(ButtonRight, {})}, .onTouch = true, .speed = 1}};
};

HX_LEVEL(Level2000)

}  // namespace hx
