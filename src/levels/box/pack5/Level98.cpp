#include "LevelBase98.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonTriples.h"
#include "levels/box/mechanics/FlipOrder.h"
#include "levels/box/mechanics/TrackerRun.h"

namespace hx {

/// Ride past a gate and two wheels by holding the button, resting at the top of each climb; press the buttons three
/// at a time in the order of the sign; and find the order in which twelve tiles turn up.
class Level98 : public BoxLevel<Level98, LevelBase98> {
public:
    BoxPuzzles processPuzzles() { return {ride.process(), triples.process(), tiles.process()}; }

private:
    TrackerRun ride{{.button = {.button = p133_Button0Group},
                     .tracker = p133_Tracker,
                     .speed = 0.1f,
                     .backRate = 0.03f,
                     .loops = {{p133_KillerRoundList, 0.2f}, {p133_KillerFlatList, 0.2f}},
                     .killers = {p133KillerHiddenList}}};
    ButtonTriples triples{{.puzzle = 1,
                           .buttons = p131ButtonGroups,
                           .triangles = p131TriangleList,
                           .triples = p131Triples,
                           .lights = p131Lights}};
    FlipOrder tiles{
        {.tiles = p105TileList, .rightFaces = p105TileSList, .wrongFaces = p105TileXList, .order = p105Correct}};
};

HX_LEVEL(Level98)

}  // namespace hx
