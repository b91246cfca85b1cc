/*
 * Gives each puzzle to a ready mechanic, set up with this level's elements and answers, and
 * collects the three states; the class itself only hides one element at construction.
 */
#include "LevelBase71.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/BulbCode.h"
#include "levels/box/mechanics/FlipOrder.h"
#include "levels/box/mechanics/PlateNetwork.h"

namespace hx {

/// Slide four quarters to their discs, repeat the order of the stage doors' bulbs, and follow the cards' arrows.
class Level71 : public BoxLevel<Level71, LevelBase71> {
public:
    static constexpr BoxOptions options{.frameLightsGlow = false};

    Level71() { p71_cutter->visible = false; }

    // Braced values are evaluated left to right, so the quarters run first and fill place 0,
    // matching the GemShard0 they are given.
    BoxPuzzles processPuzzles() { return {quarters.process(), doors.process(), cards.process()}; }

private:
    PlateNetwork quarters{{.plates = p71_BigPlateList,
                           .points = p71_PlateLocList,
                           .targets = p71Correct,
                           .cylinders = p71_CylinderList,
                           .cylinderOrder = p71CylinderOrder,
                           .button = p71_Button0Group,
                           .shard = GemShard0}};
    // The phase bulbs are listed from phase 0: phases 1, 2 and 3 name bulbs 5, 1 and 6, while -1
    // is no index.
    BulbCode doors{{.tiles = p61_TileList,
                    .buttons = p61ButtonGroups,
                    .bulbs = p61ButtBLightList,
                    .phaseBulbs = {-1, 5, 1, 6, -1},
                    .order = p61Correct}};
    FlipOrder cards{
        {.tiles = p96TileList, .rightFaces = p96TileSList, .wrongFaces = p96TileXList, .order = p96Correct}};
};

HX_LEVEL(Level71)

}  // namespace hx
