#include "LevelBase86.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LeverStages.h"
#include "levels/box/mechanics/Pairs.h"
#include "levels/box/mechanics/ValveWheels.h"

namespace hx {

/// Turn three valves until their wheels show the signs beneath them and slide the bolt, let a lever rest on six signs
/// in the poster's order, and find eight pairs of cards.
class Level86 : public BoxLevel<Level86, LevelBase86> {
public:
    BoxPuzzles processPuzzles() { return {valves.process(), lever.process(), cards.process()}; }

private:
    ValveWheels valves{{.puzzle = 0,
                        .valves = p94ValveList,
                        .wheels = CardWheelList,
                        .stops = 5,
                        .offsets = p94Offsets,
                        .bolt = p94Tile}};
    LeverStages lever{
        {.puzzle = 1, .lever = p28Lever0, .order = p28Correct, .stops = 5, .start = 2, .lamps = p28LedList}};
    Pairs cards{{.tiles = p42TileList, .values = p42Current}};
};

HX_LEVEL(Level86)

}  // namespace hx
