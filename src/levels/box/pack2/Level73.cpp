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

    Level73() { p80Cutter->usable = false; }

    BoxPuzzles processPuzzles() { return {gallery.process(), suits.process(), cat.process()}; }

private:
    MaskCounts gallery{
        {.mask = p80MaskRotator,
         .winder = {p80PnHButton0, p80PnHLight0, p80PnHBLight0},
         .counter = {.button = p80RndButton0, .light = p80RndLight0, .baseLight = p80RndBLight0, .speed = 40},
         .maxima = p80Maxima,
         .leds = p80_LedList}};
    LeaderGroups suits{{.tiles = p43TileList,
                        .buttons = p43ButtonList,
                        .lights = p43ButtLightList,
                        .baseLights = p43ButtBLightList,
                        .sequences = p43Sequences}};
    ButtonPath cat{{.buttons = p156ButtonList,
                    .lights = p156ButtLightList,
                    .baseLights = p156ButtBLightList,
                    .paths = p156PathList,
                    .joins = p156Joins}};
};

HX_LEVEL(Level73)

}  // namespace hx
