#include "LevelBase76.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/BulbCode.h"
#include "levels/box/mechanics/FlipAllButOne.h"
#include "levels/box/mechanics/SelectDials.h"

namespace hx {

/// Repeat the order in which the turning cards light their bulbs, turn a square of cards to the pattern by turning all
/// but one, and bring four dials home.
class Level76 : public BoxLevel<Level76, LevelBase76> {
public:
    static constexpr BoxOptions options{.remembersPlate = false};

    BoxPuzzles processPuzzles() { return {cards.process(), grid.process(), dials.process()}; }

private:
    BulbCode cards{{.tiles = p64_TileList,
                    .buttons = p64ButtonGroups,
                    .bulbs = p64ButtBLightList,
                    .phaseBulbs = p64PhaseLights,
                    .order = p64Code}};
    FlipAllButOne grid{{.puzzle = 1,
                        .tiles = p13GridTileList,
                        .columnLever = p13Lever0,
                        .rowLever = p13Lever1,
                        .flip = p13ButtonFront0Group,
                        .reset = p13ResButton0Group,
                        .pattern = p13Correct}};
    SelectDials dials{{.rotators = p69_RotatorList,
                       .faces = p69_SecretDialList,
                       .symbols = p69_SymbolList,
                       .buttons = p69_ButtonGroups,
                       .stops = p69Hotspots,
                       .start = p69StartHotspot}};
};

HX_LEVEL(Level76)

}  // namespace hx
