#include "LevelBase73.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonPath.h"
#include "levels/box/mechanics/LeaderGroups.h"
#include "levels/box/mechanics/MaskCounts.h"

namespace hx {

/// Fire at every target of the gallery, count up each suit of the card trick, and draw the cat in one stroke.
class Level73 : public BoxLevel<Level73, LevelBase73> {
public:
    static constexpr BoxOptions options{.frameLightsGlow = false};

    BoxPuzzles processPuzzles() { return {gallery.process(), suits.process(), cat.process()}; }

private:
    MaskCounts gallery{{.mask = p80MaskRotator,
                        .winder = {p80PnHButton0Group},
                        .counter = {.button = p80RndButton0Group, .speed = 40},
                        .maxima = p80Maxima,
                        .leds = p80_LedList}};
    LeaderGroups suits{{.tiles = p43TileList, .buttons = p43ButtonGroups, .sequences = p43Sequences}};
    ButtonPath cat{{.buttons = p156ButtonGroups, .paths = p156PathList, .joins = p156Joins}};
};

HX_LEVEL(Level73)

}  // namespace hx
