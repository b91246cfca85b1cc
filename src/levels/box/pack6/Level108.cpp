#include "LevelBase108.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/CoastingDial.h"
#include "levels/box/mechanics/ColumnTiles.h"
#include "levels/box/mechanics/FlipOrder.h"

namespace hx {

/// Keep a dial turning fast by pressing as its pointer passes the top until the gauge is full, turn sixteen cells to
/// the picture of the sign, and find two chains of cards that lead on from the two that are up.
class Level108 : public BoxLevel<Level108, LevelBase108> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState first = dial.process(), second = cells.process();
        return {first, second, cards.process()};
    }

private:
    CoastingDial dial{
        {.button = {.button = p160RndButton0Group, .speed = 40},
         .dial = p160DialRotator,
         .marks = p160Marks,
         .kick = p160Kick,
         .topSpeed = CoastingDial::unbounded,
         .friction = p160Friction,
         .kicksAtStart = true,
         .leastSpeed = p160LeastSpeed,
         .gauge = CoastingDial::Gauge{.slider = p160GaugeSlider, .above = p160GaugeAbove, .rate = p160GaugeRate}}};
    ColumnTiles cells{{.tiles = p118TileList, .start = p118Start, .targets = p118Targets}};
    FlipOrder cards{{.tiles = p108TileList,
                     .rightFaces = p108TileSList,
                     .wrongFaces = p108TileXList,
                     .order = p108Paths[0],
                     .moreOrders = {p108Paths[1]},
                     .open = p108Open}};
};

HX_LEVEL(Level108)

}  // namespace hx
